#pragma once

#include "localserver/net/Listener.h"
#include "platform/base/Callback.h"
#include "platform/json/Json.h"

#include <QPointer>
#include <QWebSocketServer>

#include <any>

namespace fablewick::server {

/// The server's side of socket.io: WebSocket only, the default namespace, no acknowledgements.
class SocketIoServer : public QObject {
public:
    class Connection;

    /// One connected client. A copy may be kept after the handler; once the client has gone, it does
    /// nothing.
    class Peer {
    public:
        explicit Peer(Connection& connection);
        void Emit(const QString& event, Json::Value data = Json::Object());
        /// With the data as JSON text already written.
        void EmitWritten(const QString& event, QByteArrayView data);
        /// The client has shown who it is, so its messages may be as large as the server's limit.
        void Proved();
        /// The client's later messages wait until the last copy of the result is dropped, so that work
        /// done elsewhere keeps them in the order they were sent. Those that wait may together have no
        /// more than one of the largest messages that it may send; a client that sends more is cut.
        std::shared_ptr<void> Hold();

        /// What a server keeps about this connection while it lasts, such as who its client proved to be.
        /// Once the client has gone, an empty one that nothing reads.
        std::any& Kept();
        /// The client's address and port, for the log.
        QString Address() const;
        /// A line in the log about what the client did or was refused, which names it by its address.
        void Note(const QString& what) const;
        void Refuse(const QString& what) const;

    private:
        QPointer<Connection> connection_;
    };

    using Handler = Callback<Peer&, const Json::Value&>;

    /// Until a client proves who it is, a message of more bytes than this cuts it: a large one costs
    /// some times its size to decode, and anybody may send it. Every request of the applications with
    /// texts alone, at their longest and escaped, is smaller.
    static constexpr quint64 LargestUnproved = 64 << 10;

    /// A message of more values than this is dropped unread: each costs some times its own bytes in the
    /// tree, so that 60 MB of small numbers took a gigabyte. A request with a whole chapter has some
    /// thousands; the pictures in it are a value each.
    static constexpr qsizetype MostValues = 100'000;

    /// A client's next message waits while more than this of what was sent to it is unread: one that
    /// asks and never reads would have the server keep every answer. A page of comments has 200 KB.
    static constexpr qint64 LargestUnsent = 1 << 20;

    /// A client that sends a larger message is disconnected.
    explicit SocketIoServer(quint64 largestMessage);
    ~SocketIoServer() override;

    /// An event without a handler is ignored.
    void On(const QString& event, Handler handler) { handlers_[event] = std::move(handler); }

    Status Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return listener_.serverPort(); }

private:
    quint64 largestMessage_;
    std::map<QString, Handler> handlers_;
    Listener listener_;
    QWebSocketServer upgrades_{"fablewick", QWebSocketServer::NonSecureMode};
};

} // namespace fablewick::server
