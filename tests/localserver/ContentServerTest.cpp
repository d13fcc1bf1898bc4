#include "localserver/net/Listener.h"
#include "localserver/net/SocketIoServer.h"
#include "localserver/net/WebServer.h"
#include "platform/base/Format.h"
#include "platform/storage/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PythonPeer.h"
#include "tests/support/SceneTest.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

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

TEST_F(Servers, AConnectionWhoseHeadersRunPastTheLimitIsCutAndManyRequestsAreNot) {
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("page"), "page"));
    WebServer server(WebServer::Folder(folder.path()));
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.Port());
    // More requests on one connection than the limit's bytes, each of them answered.
    const QByteArray request = "GET /page HTTP/1.1\r\nHost: x\r\nX-Pad: " + QByteArray(200, 'p') + "\r\n\r\n";
    const int requests = int(WebServer::HeaderLimit / request.size()) + 50;
    for (int answered = 0; answered < requests;) {
        client.write(request);
        ASSERT_TRUE(RunUntil([&] {
            const bool answer = client.canReadLine() && client.readLine().startsWith("HTTP/1.1 200");
            client.readAll();
            return answer;
        })) << answered
            << " of " << requests;
        ++answered;
    }

    // Then a header that never ends: the server would hold all of it.
    client.write("GET /page HTTP/1.1\r\nX-Long: ");
    const QByteArray part(16 * 1024, 'a');
    ASSERT_TRUE(RunUntil([&] {
        if (client.state() == QAbstractSocket::ConnectedState && client.bytesToWrite() < part.size())
            client.write(part);
        return client.state() == QAbstractSocket::UnconnectedState;
    }));
}

// A client that asks for many answers at once and reads none would have the server keep them all.
TEST_F(Servers, AConnectionThatAsksAgainBeforeItHasItsAnswerIsCut) {
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("page"), QByteArray(1 << 20, 'p')));
    WebServer server(WebServer::Folder(folder.path()));
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    QTcpSocket client;
    client.setReadBufferSize(64 * 1024);
    client.connectToHost(QHostAddress::LocalHost, server.Port());
    client.write(QByteArray("GET /page HTTP/1.1\r\nHost: x\r\n\r\n").repeated(200));
    EXPECT_TRUE(RunUntil([&] { return client.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(LogCapture::Contains("it asked again before it had its last answer"));
}

TEST_F(Servers, AConnectionThatLeavesTheNextRequestUnfinishedPastTheDeadlineIsCut) {
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("page"), "page"));
    WebServer server(WebServer::Folder(folder.path()), 300);
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    QTcpSocket begun, silent, asking;
    for (QTcpSocket* client : {&begun, &silent, &asking})
        client->connectToHost(QHostAddress::LocalHost, server.Port());
    begun.write("GET /page HTTP/1.1\r\nX-Slow: ");
    asking.write("GET /page HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(RunUntil([&] { return asking.canReadLine(); }));
    EXPECT_THAT(asking.readLine(), HasText("200"));
    EXPECT_TRUE(RunUntil([&] {
        return begun.state() == QAbstractSocket::UnconnectedState &&
               silent.state() == QAbstractSocket::UnconnectedState &&
               asking.state() == QAbstractSocket::UnconnectedState;
    }));
}

TEST_F(Servers, AtTheLimitOfOpenFilesAServerRestsInsteadOfSpinningAndThenServesAgain) {
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("page"), "page"));
    WebServer server(WebServer::Folder(folder.path()));
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    // Connected by the system alone, and waiting for the server to take it.
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // Every descriptor taken, under a limit low enough to reach, so that the server cannot take the client.
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(null, 0);
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit tight{rlim_t(null) + 32, usual.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> taken{null};
    for (int descriptor; (descriptor = ::dup(null)) >= 0;)
        taken.push_back(descriptor);
    EXPECT_EQ(errno, EMFILE);

    // Counted in wakings of the thread rather than in its seconds, which a busy machine gives fewer of: a
    // server that spins wakes thousands of times in the window, one that rests wakes for the window's end.
    int wakings = 0;
    const QMetaObject::Connection counting = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++wakings; });
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(counting);

    for (const int descriptor : taken)
        ::close(descriptor);
    ::setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_LT(wakings, 20) << "wakings of the thread in 0.4 s at the limit";
    QTcpSocket client;
    ASSERT_TRUE(client.setSocketDescriptor(connection));
    client.write("GET /page HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_TRUE(RunUntil([&] { return client.canReadLine(); }));
    EXPECT_THAT(client.readLine(), HasText("200"));
}

// The clients are another process's, so that their descriptors count against its limit, not ours.
TEST_F(Servers, AConnectionPastTheCapIsClosedAtOnceAndLogged) {
    const QTemporaryDir folder;
    WebServer server(WebServer::Folder(folder.path()));
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    // A cap that leaves room for the connections that it takes, within the descriptors that are open.
    const int open = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(open);
    const int cap = open + 16;
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    const rlimit tight{rlim_t(2 * cap), usual.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    ASSERT_EQ(Listener::Cap(), cap);

    // Connects one after another, then tells which of them the server closed, as each is closed.
    QProcess clients;
    clients.start("/usr/bin/python3", {"-c", R"(
import select, socket, sys
port, count = int(sys.argv[1]), int(sys.argv[2])
held = [socket.create_connection(("127.0.0.1", port)) for _ in range(count)]
while True:
    for ready in select.select(held, [], [])[0]:
        if not ready.recv(1):
            print(held.index(ready), flush=True)
            held.remove(ready)
)",
                                       QString::number(server.Port()), QString::number(cap + 1)});
    const bool closed = RunUntil([&] { return clients.canReadLine(); });
    ::setrlimit(RLIMIT_NOFILE, &usual);
    ASSERT_TRUE(closed) << "no connection was closed";
    EXPECT_EQ(clients.readLine().trimmed().toInt(), cap) << "the first past the cap";
    EXPECT_TRUE(LogCapture::Contains(
        Format("Port {0} closed a connection from 127.0.0.1 at once: {1} are open", server.Port(), cap)));
    clients.kill();
    clients.waitForFinished();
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

// Its upgrade is held to the web ports' limits, so that clients that trickle one cannot hold the cap; and
// once it is whole, the frames that follow are no request's headers.
TEST_F(Servers, ASocketIoUpgradeIsCutAtTheHeaderLimitAndWhatFollowsItIsNot) {
    SocketIoServer server(1 << 20);
    server.On("echo", [](SocketIoServer::Peer& peer, const Json::Value& data) { peer.Emit("echoed", data); });
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));
    QTcpSocket trickle;
    trickle.connectToHost(QHostAddress::LocalHost, server.Port());
    trickle.write("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nX-Long: " +
                  QByteArray(WebServer::HeaderLimit + 1, 'a'));
    EXPECT_TRUE(RunUntil([&] { return trickle.state() == QAbstractSocket::UnconnectedState; }));

    PythonPeer client(*this, server.Port());
    for (int i = 0; i < 3; ++i) {
        client.Emit("echo", '"' + QByteArray(WebServer::HeaderLimit / 2, 'x') + '"');
        EXPECT_EQ(client.ExpectText("echoed").size(), WebServer::HeaderLimit / 2 + 2);
    }
}

/// A masked text frame of a socket client, with a mask of zeros.
QByteArray Frame(const QByteArray& text) {
    QByteArray frame{"\x81"};
    if (text.size() < 126) {
        frame += char(0x80 | text.size());
    } else {
        frame += char(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char(quint64(text.size()) >> shift);
    }
    return frame + QByteArray(4, 0) + text;
}

/// Asks the server to speak WebSocket, and waits for its first answer.
[[nodiscard]] bool Upgrade(Frames& frames, QTcpSocket& client, quint16 port) {
    client.connectToHost(QHostAddress::LocalHost, port);
    client.write("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                 "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                 "Sec-WebSocket-Version: 13\r\n\r\n");
    return frames.RunUntil([&] { return client.bytesAvailable() > 0; });
}

// One that asks and never reads gets no more answers once those unread pass a budget, and one that sends
// many requests at once holds up another client no longer than one of them.
TEST_F(Servers, ASocketIoClientThatDoesNotReadIsAnsweredNoFurtherAndHoldsNobodyUp) {
    SocketIoServer server(1 << 20);
    int answered = 0;
    const Json::Value page = Json::FromText(QString(100'000, u'x'));
    server.On("page", [&](SocketIoServer::Peer& peer, const Json::Value&) {
        ++answered;
        peer.Emit("page", page);
    });
    server.On("echo", [](SocketIoServer::Peer& peer, const Json::Value& data) { peer.Emit("echoed", data); });
    ASSERT_TRUE(server.Listen(QHostAddress::LocalHost, 0));

    QTcpSocket deaf;
    deaf.setReadBufferSize(64 * 1024);
    ASSERT_TRUE(Upgrade(*this, deaf, server.Port()));
    constexpr int Requests = 2000;
    deaf.write(Frame("40") + Frame(R"(42["page"])").repeated(Requests));
    ASSERT_TRUE(RunUntil([&] { return deaf.bytesToWrite() == 0 && answered > 0; }));

    PythonPeer other(*this, server.Port());
    other.Emit("echo", "1");
    EXPECT_EQ(other.ExpectText("echoed"), "1");
    EXPECT_LT(answered, Requests / 10) << "answers that nobody reads";
}

} // namespace
} // namespace fablewick::server
