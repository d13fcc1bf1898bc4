#include "localserver/net/SocketIoServer.h"
#include "localserver/net/WebServer.h"
#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"

#include <QTcpSocket>
#include <QTemporaryDir>

namespace fablewick::server {
namespace {

using Servers = LoopTest;

TEST_F(Servers, NoPathLeadsOutOfTheServedFolder) {
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("public/a/b c.json"), "open"));
    ASSERT_TRUE(WriteFile(folder.filePath("secret"), "secret"));
    WebServer server(WebServer::Folder(folder.filePath("public")));
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));

    const std::pair<QByteArray, const char*> cases[] = {
        {"/a/b%20c.json?cr=1", "200"},  {"/a", "404"},
        {"/../secret", "404"},          {"/%2e%2e/secret", "404"},
        {"/a/..%2f..%2fsecret", "404"}, {"/a//../../secret", "404"},
    };
    for (const auto& [target, status] : cases) {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, server.Port());
        client.write("GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_TRUE(RunUntil([&] { return client.canReadLine(); }));
        EXPECT_THAT(client.readLine(), HasText(status)) << target.toStdString();
    }
}

TEST_F(Servers, AnotherSocketIoClientIsAnsweredUntilItSendsTooMuch) {
    SocketIoServer server(1000);
    server.On("echo", [](SocketIoServer::Peer& peer, const Json::Value& data) { peer.Emit("echoed", data); });
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));

    PythonPeer client(*this, server.Port());
    const QByteArray data = R"({"z":9007199254740993,"a":"Привет"})";
    client.Emit("unknown");
    client.Emit("echo", data);
    EXPECT_EQ(client.ExpectText("echoed"), data);

    client.Emit("echo", '"' + QByteArray(2000, 'x') + '"');
    client.Expect("disconnect");
}

} // namespace
} // namespace fablewick::server
