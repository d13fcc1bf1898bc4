#pragma once

#include "localserver/chat/ReadingRequests.h"
#include "localserver/chat/WritingRequests.h"
#include "localserver/net/WebServer.h"

namespace fablewick::server {

/// The chat-stories server and its content host.
class ChatServer {
public:
    ChatServer(Records& records, Accounts& accounts, const QString& packedFolder, const QString& dataFolder,
               const Clock& clock);

    ChatStore store;
    SocketIoServer socket;
    WebServer contentHost;

private:
    /// The handler hears only of requests whose secret token is that of their id.
    template <class Requests>
    void On(const char* event, Requests& requests, void (Requests::*handler)(const ChatRequest&));
    /// The picture of a player who signed in, where the path is that of a user's.
    std::optional<QByteArray> Portrait(const QString& path) const;

    Accounts& accounts_;
    ReadingRequests reading_;
    WritingRequests writing_;
};

} // namespace fablewick::server
