#include "localserver/LocalServer.h"

#include "platform/base/Format.h"
#include "platform/json/Json.h"

namespace fablewick::server {
namespace {

/// The packed tree, the HTTP time service, and the pages that the internet check probes.
WebServer::Pages ContentPages(const QString& folder, const Clock& clock) {
    return [files = WebServer::Folder(folder), &clock](const QString& path) -> std::optional<QByteArray> {
        if (path == "time.php")
            return Json::Write(Json::Object{{"time", clock.UtcNow().UnixSeconds()}});
        if (path.isEmpty() || path.startsWith("probe"))
            return "Fablewick's local server is up.\n";
        return files(path);
    };
}

} // namespace

QStringList ClientSettings(const QString& host, const Ports& ports) {
    const QString web = Format("http://{0}:{1}/", host, ports.content);
    return {
        "content.url=" + web,
        Format("time.servers={0}:{1}", host, ports.time),
        "time.url=" + web + "time.php",
        "probe.first=" + web + "probe-1.html",
        "probe.second=" + web + "probe-2.html",
        Format("social.url=ws://{0}:{1}", host, ports.social),
        "chat.host=" + host,
        Format("chat.port={0}", ports.chat),
        Format("chat.contentPort={0}", ports.chatContent),
    };
}

LocalServer::LocalServer(const ServerOptions& options, const Clock& clock)
    : content_(ContentPages(options.packedFolder + "/content", clock)), time_(clock) {}

LocalServer::~LocalServer() = default;

Result<std::unique_ptr<LocalServer>> LocalServer::Start(const ServerOptions& options, const Clock& clock) {
    std::unique_ptr<LocalServer> server(new LocalServer(options, clock));
    if (const Status listening = server->Listen(options); !listening)
        return listening.Failure();
    return server;
}

Status LocalServer::Listen(const ServerOptions& options) {
    Status status = content_.Listen(options.address, options.ports.content);
    if (status)
        status = time_.Listen(options.address, options.ports.time);
    return status;
}

Ports LocalServer::ListeningPorts() const {
    return {.content = content_.Port(), .time = time_.Port(), .social = 1, .chat = 1, .chatContent = 1};
}

} // namespace fablewick::server
