/*
 * Runs the content, time, social and chat servers as one object over one data folder and one
 * database. Start takes the folder, opens the records, builds the parts and only then opens their
 * ports; a failure at any step is returned, and what was taken before it is released. The social
 * and chat servers share the records and the accounts, which are therefore made before both.
 * ClientSettings writes the client's side of the same arrangement.
 */
#include "localserver/LocalServer.h"

#include "localserver/chat/ChatServer.h"
#include "localserver/social/SocialServer.h"
#include "platform/base/Format.h"
#include "platform/json/Json.h"

namespace fablewick::server {
namespace {

/// The packed tree, the HTTP time service, and the pages that the internet check probes.
WebServer::Pages ContentPages(const QString& folder, const Clock& clock) {
    // Keeps a reference to the clock, so the clock must outlive the server.
    return [files = WebServer::Folder(folder),
            &clock](const QString& path, const QByteArray& authorization) -> std::optional<QByteArray> {
        if (path == "time.php")
            return Json::Write(Json::Object{{"time", clock.UtcNow().UnixSeconds()}});
        if (path.isEmpty() || path.startsWith("probe"))
            return "Fablewick's local server is up.\n";
        return files(path, authorization);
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

LocalServer::LocalServer(const ServerOptions& options, const Clock& clock, std::unique_ptr<DataFolder> folder,
                         std::unique_ptr<Records> records)
    : folder_(std::move(folder)), content_(ContentPages(options.packedFolder + "/content", clock)),
      time_(clock), records_(std::move(records)), accounts_(std::make_unique<Accounts>(*records_)),
      social_(std::make_unique<SocialServer>(*records_, *accounts_)),
      chat_(std::make_unique<ChatServer>(*records_, *accounts_, options.packedFolder, options.dataFolder,
                                         clock)) {}

// Defined here because the header only declares the types that the pointers own. Members go in
// reverse order: the chat and social servers before the accounts and records they refer to, and
// the hold on the folder last.
LocalServer::~LocalServer() = default;

Result<std::unique_ptr<LocalServer>> LocalServer::Start(const ServerOptions& options, const Clock& clock) {
    // One server on a folder; moderation, which comes and goes, needs no hold on it.
    auto folder = DataFolder::Open(options.dataFolder);
    if (!folder)
        return folder.Failure();
    auto records = Records::Open(options.dataFolder);
    if (!records)
        return records.Failure();
    std::unique_ptr<LocalServer> server(
        new LocalServer(options, clock, std::move(*folder), std::move(*records)));
    if (const Status listening = server->Listen(options); !listening)
        return listening.Failure();
    return server;
}

// Opens the ports in turn and stops at the first that fails, whose status is returned; the later
// ones are then not tried.
Status LocalServer::Listen(const ServerOptions& options) {
    Status status = content_.Listen(options.address, options.ports.content);
    if (status)
        status = time_.Listen(options.address, options.ports.time);
    if (status)
        status = social_->socket.Listen(options.address, options.ports.social);
    if (status)
        status = chat_->socket.Listen(options.address, options.ports.chat);
    if (status)
        status = chat_->contentHost.Listen(options.address, options.ports.chatContent);
    return status;
}

Ports LocalServer::ListeningPorts() const {
    return {.content = content_.Port(),
            .time = time_.Port(),
            .social = social_->socket.Port(),
            .chat = chat_->socket.Port(),
            .chatContent = chat_->contentHost.Port()};
}

} // namespace fablewick::server
