#pragma once

#include "localserver/net/Listener.h"
#include "platform/base/Callback.h"
#include "platform/json/Json.h"

#include <QWebSocketServer>

#include <any>

namespace fablewick::server {

/// The server's side of socket.io: WebSocket only, the default namespace, no acknowledgements.
class SocketIoServer : public QObject {
public:
    /// One connected client. Valid only during the handler that is given it.
    class Peer {
    public:
        Peer(QWebSocket& socket, std::any& kept) : socket_(socket), kept_(kept) {}
        void Emit(const QString& event, Json::Value data = Json::Object());
        /// With the data as JSON text already written.
        void EmitWritten(const QString& event, QByteArrayView data);

        /// What a server keeps about this connection while it lasts, such as who its client proved to be.
        std::any& Kept() { return kept_; }
        /// The client's address and port, for the log.
        QString Address() const;
        /// A line in the log about what the client did or was refused, which names it by its address.
        void Note(const QString& what) const;
        void Refuse(const QString& what) const;

    private:
        QWebSocket& socket_;
        std::any& kept_;
    };

    using Handler = Callback<Peer&, const Json::Value&>;

    /// A client that sends a larger message is disconnected.
    explicit SocketIoServer(quint64 largestMessage);
    ~SocketIoServer() override;

    /// An event without a handler is ignored.
    void On(const QString& event, Handler handler) { handlers_[event] = std::move(handler); }

    Status Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return listener_.serverPort(); }

private:
    class Connection;

    quint64 largestMessage_;
    std::map<QString, Handler> handlers_;
    Listener listener_;
    QWebSocketServer upgrades_{"fablewick", QWebSocketServer::NonSecureMode};
};

} // namespace fablewick::server
