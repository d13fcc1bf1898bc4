#pragma once

#include "platform/base/Result.h"

#include <QHostAddress>

#include <functional>
#include <memory>

class QHttpServer;

namespace fablewick::server {

/// Answers HTTP GET from one function of the path. A path that could lead out of a folder never reaches it.
class WebServer {
public:
    /// The path is decoded and has no slash in front; the request's Authorization header comes with it,
    /// empty when it has none. Nothing means 404.
    using Pages =
        std::function<std::optional<QByteArray>(const QString& path, const QByteArray& authorization)>;

    /// The files below a folder.
    static Pages Folder(const QString& root);

    /// A request of the application has some hundred bytes of headers; web servers take 8 to 32 KiB.
    static constexpr qint64 HeaderLimit = 64 * 1024;
    /// The application gives up on a server that is silent for 15 s, so it never takes longer to ask;
    /// the connections that idle or trickle longer would hold the cap from the others.
    static constexpr int HeaderDeadlineMs = 20'000;

    explicit WebServer(const Pages& pages, int headerDeadlineMs = HeaderDeadlineMs);
    ~WebServer();

    /// Port 0 takes any free one.
    Status Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return port_; }

private:
    std::unique_ptr<QHttpServer> http_;
    int headerDeadlineMs_;
    quint16 port_ = 0;
};

} // namespace fablewick::server
