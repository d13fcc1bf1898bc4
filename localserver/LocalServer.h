#pragma once

#include "localserver/net/TimeServer.h"
#include "localserver/net/WebServer.h"
#include "platform/storage/DataFolder.h"

namespace fablewick::server {

class Accounts;
class ChatServer;
class Records;
class SocialServer;

/// The defaults are those of the application's settings. 0 takes any free port.
struct Ports {
    quint16 content = 47810;
    quint16 time = 47811;
    quint16 social = 47812;
    quint16 chat = 47813;
    quint16 chatContent = 3013;
};

/// The application's settings, as KEY=VALUE, for a server on that host and those ports.
QStringList ClientSettings(const QString& host, const Ports& ports);

struct ServerOptions {
    /// What the packer wrote: content/ is served, and chat/ seeds the chat stories.
    QString packedFolder;
    /// Where the server keeps what players sent.
    QString dataFolder;
    QHostAddress address = QHostAddress::LocalHost;
    Ports ports;
};

/// Stands in for every server that the application speaks to.
class LocalServer {
public:
    static Result<std::unique_ptr<LocalServer>> Start(const ServerOptions& options, const Clock& clock);
    ~LocalServer();

    /// The ports that it really listens on.
    Ports ListeningPorts() const;

    Accounts& Players() const { return *accounts_; }
    ChatServer& Chat() const { return *chat_; }

private:
    LocalServer(const ServerOptions& options, const Clock& clock, std::unique_ptr<DataFolder> folder,
                std::unique_ptr<Records> records);
    Status Listen(const ServerOptions& options);

    std::unique_ptr<DataFolder> folder_;
    WebServer content_;
    TimeServer time_;
    std::unique_ptr<Records> records_;
    std::unique_ptr<Accounts> accounts_;
    std::unique_ptr<SocialServer> social_;
    std::unique_ptr<ChatServer> chat_;
};

} // namespace fablewick::server
