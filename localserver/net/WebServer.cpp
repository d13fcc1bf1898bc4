/*
 * Serves GET requests by turning the URL into a relative path, asking the given function for its
 * bytes and answering with them or with 404. Listen starts a Listener that limits the headers,
 * then hands it to the HTTP server, which takes its connections from there.
 */
#include "localserver/net/WebServer.h"

#include "localserver/net/Listener.h"
#include "platform/storage/Files.h"

#include <QHttpServer>

namespace fablewick::server {
namespace {

QByteArray ContentType(const QString& path) {
    static const QHash<QString, QByteArray> types = {
        {"json", "application/json"}, {"php", "application/json"}, {"html", "text/html"},
        {"png", "image/png"},         {"jpg", "image/jpeg"},
    };
    // Endings are matched by case, so "a.PNG" goes out as application/octet-stream.
    return types.value(path.section(u'.', -1), "application/octet-stream");
}

} // namespace

WebServer::Pages WebServer::Folder(const QString& root) {
    return [root](const QString& path, const QByteArray&) -> std::optional<QByteArray> {
        auto bytes = ReadFile(root + u'/' + path);
        return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
    };
}

WebServer::WebServer(const Pages& pages, int headerDeadlineMs)
    : http_(std::make_unique<QHttpServer>()), headerDeadlineMs_(headerDeadlineMs) {
    http_->route(
        "/<arg>", QHttpServerRequest::Method::Get, [pages](const QUrl&, const QHttpServerRequest& request) {
            // Decoded before it is split, so that "a/%2e%2e/b" is checked as the segments "a",
            // ".." and "b".
            const QString path = request.url().path(QUrl::FullyDecoded).sliced(1);
            const bool safe = path.isEmpty() || std::ranges::all_of(path.split(u'/'), IsOnePathSegment);
            const auto body = safe ? pages(path, request.value("Authorization")) : std::nullopt;
            return body ? QHttpServerResponse(ContentType(path), *body)
                        : QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        });
}

WebServer::~WebServer() = default;

Status WebServer::Listen(const QHostAddress& address, quint16 port) {
    auto listener = std::make_unique<Listener>();
    listener->LimitHeaders(HeaderLimit, headerDeadlineMs_);
    if (Status listening = listener->Listen(address, port); !listening)
        return listening;
    port_ = listener->serverPort();
    // The HTTP server owns the listener from here; one that failed to listen was deleted with its
    // unique_ptr, so the port is read before the release.
    http_->bind(listener.release());
    return {};
}

} // namespace fablewick::server
