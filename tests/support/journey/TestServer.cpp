/*
 * Runs the local server on five claimed ports and puts two scripted webs in front of its content
 * hosts. The application is given the webs' ports in place of those two, so content requests pass
 * through the webs while the other requests reach the server directly. Going offline destroys the
 * server and stops both webs.
 */
#include "tests/support/journey/TestServer.h"

#include <QCoreApplication>

namespace fablewick {

TestServer::TestServer(const QString& dataFolder, const Clock& clock)
    : clock_(clock), options_{.packedFolder = QCoreApplication::applicationDirPath(),
                              .dataFolder = dataFolder} {
    // A port found free may be taken before the server listens on it; then the server tries others.
    for (int tries = 1;; ++tries) {
        ports_ = std::vector<TestPort>(5);
        options_.ports = {ports_[0].Number(), ports_[1].Number(), ports_[2].Number(), ports_[3].Number(),
                          ports_[4].Number()};
        try {
            SetOnline(true);
            return;
        } catch (const std::runtime_error&) {
            if (tries == 5)
                throw;
        }
    }
}

void TestServer::SetOnline(bool online) {
    // The old server goes first, so that its ports are free for the new one to listen on.
    server_.reset();
    web.SetListening(online);
    chatWeb.SetListening(online);
    if (!online)
        return;
    auto started = server::LocalServer::Start(options_, *this);
    if (!started)
        throw std::runtime_error(started.Message().toStdString());
    server_ = std::move(*started);
    web.PassOnTo(options_.ports.content);
    chatWeb.PassOnTo(options_.ports.chatContent);
}

QStringList TestServer::Arguments() const {
    server::Ports ports = options_.ports;
    ports.content = web.Port();
    ports.chatContent = chatWeb.Port();
    QStringList arguments;
    for (const QString& setting : server::ClientSettings("127.0.0.1", ports))
        arguments += "--set=" + setting;
    return arguments;
}

} // namespace fablewick
