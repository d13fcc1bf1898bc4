#include "localserver/net/SocketIoServer.h"

#include "localserver/net/WebServer.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/UserText.h"
#include "platform/json/FieldLimits.h"
#include "platform/net/SocketIoProtocol.h"

#include <QTimer>
#include <QUuid>
#include <QWebSocket>

#include <deque>

namespace fablewick::server {
namespace {

using SocketIo::Frame;

constexpr int PingIntervalMs = 25'000;
constexpr int PingTimeoutMs = 20'000;

/// At least the number of values in a JSON text, less those that nesting alone makes (which its depth
/// limits): one more than its separators outside strings, counted without building anything.
qsizetype Values(QStringView text) {
    qsizetype separators = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u',' || c == u':') {
            ++separators;
        }
    }
    return separators + 1;
}

Json::Value NewSessionId() {
    return Json::FromText(QUuid::createUuid().toString(QUuid::Id128));
}

} // namespace

class SocketIoServer::Connection : public QObject {
    friend class Peer;

public:
    Connection(SocketIoServer& server, QWebSocket* socket)
        : QObject(&server), server_(server), socket_(*socket) {
        socket->setParent(this);
        Limit(std::min(server.largestMessage_, LargestUnproved));
        connect(socket, &QWebSocket::textMessageReceived, this, &Connection::Receive);
        connect(socket, &QWebSocket::bytesWritten, this, &Connection::GoOn);
        connect(socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
        connect(&pings_, &QTimer::timeout, this, [this] { Send({Frame::Ping}); });
        connect(&silence_, &QTimer::timeout, this, &QObject::deleteLater);
        pings_.start(PingIntervalMs);
        silence_.start(PingIntervalMs + PingTimeoutMs);

        Send({Frame::Open,
              {},
              Json::Object{{"sid", NewSessionId()},
                           {"upgrades", Json::Array()},
                           {"pingInterval", PingIntervalMs},
                           {"pingTimeout", PingTimeoutMs},
                           {"maxPayload", server.largestMessage_}}});
    }

    void Send(const Frame& frame) { socket_.sendTextMessage(SocketIo::Encode(frame)); }
    void Flush() { socket_.flush(); }
    void Limit(quint64 bytes) {
        limit_ = bytes;
        socket_.setMaxAllowedIncomingMessageSize(bytes);
        socket_.setMaxAllowedIncomingFrameSize(bytes);
    }
    void Prove() { Limit(server_.largestMessage_); }

    std::shared_ptr<void> Hold() {
        ++holds_;
        return std::shared_ptr<void>(nullptr, [connection = QPointer(this)](void*) {
            if (connection && --connection->holds_ == 0)
                QMetaObject::invokeMethod(connection, &Connection::GoOn, Qt::QueuedConnection);
        });
    }

private:
    // Each message waits its turn of the loop, one a turn, so that a client that sends many at once
    // holds up the others no longer than one of them; and none is taken while the answers to this client
    // that it has not read yet pass the budget.
    void Receive(const QString& text) {
        silence_.start();
        // Until a client has proved itself its messages are small, and its proof must hold before the next
        // message is read, which may be larger than an unproved one may be: it is taken at once.
        if (limit_ < server_.largestMessage_ && waiting_.empty() && !turnAsked_ && holds_ == 0 &&
            socket_.bytesToWrite() <= LargestUnsent)
            return Handle(text);
        waitingBytes_ += quint64(text.size());
        waiting_.push_back(text);
        if (waitingBytes_ > limit_) {
            Peer(*this).Refuse(Format("cut, with more than {0} bytes of messages waiting", limit_));
            socket_.abort();
            return;
        }
        GoOn();
    }

    void GoOn() {
        if (turnAsked_ || waiting_.empty() || holds_ > 0 || socket_.bytesToWrite() > LargestUnsent)
            return;
        turnAsked_ = true;
        QMetaObject::invokeMethod(this, &Connection::Turn, Qt::QueuedConnection);
    }

    void Turn() {
        turnAsked_ = false;
        if (waiting_.empty() || holds_ > 0 || socket_.bytesToWrite() > LargestUnsent)
            return;
        const QString text = std::move(waiting_.front());
        waiting_.pop_front();
        waitingBytes_ -= quint64(text.size());
        Handle(text);
        GoOn();
    }

    void Handle(const QString& text) {
        if (const qsizetype values = Values(text); values > MostValues) {
            Log::Warning(Format("Dropped a socket frame of {0} values or more, unread", values));
            return;
        }
        auto frame = SocketIo::Decode(text);
        Peer peer(*this);
        if (!frame) {
            peer.Refuse("a malformed socket frame: " + frame.Message());
        } else if (frame->kind == Frame::Connect) {
            joined_ = true;
            Send({Frame::Connect, {}, Json::Object{{"sid", NewSessionId()}}});
        } else if (frame->kind == Frame::Disconnect) {
            socket_.close();
        } else if (frame->kind == Frame::Event && joined_ && server_.handlers_.contains(frame->event)) {
            // Players write for one another: what could change how a text reads is gone before it is
            // checked or kept. What arrived stays in the log, in a form that shows it.
            if (const Json::Cleaned cleaned = Json::CleanTexts(frame->data); cleaned.texts > 0)
                peer.Note(Format("cleaned {0} {0:text|texts} of {1}; the first arrived as \"{2}\"",
                                 cleaned.texts, frame->event.left(64),
                                 UserText::Visible(OutsideText::Start(cleaned.first))));
            server_.handlers_.at(frame->event)(peer, frame->data);
        }
    }

    SocketIoServer& server_;
    QWebSocket& socket_;
    QTimer pings_;
    QTimer silence_;
    bool joined_ = false;
    int holds_ = 0;
    bool turnAsked_ = false;
    quint64 limit_ = 0;
    std::deque<QString> waiting_;
    quint64 waitingBytes_ = 0;
    std::any kept_;
};

SocketIoServer::Peer::Peer(Connection& connection) : connection_(&connection) {}

void SocketIoServer::Peer::Emit(const QString& event, Json::Value data) {
    EmitWritten(event, data.is_null() ? QByteArray() : Json::Write(data));
}

void SocketIoServer::Peer::EmitWritten(const QString& event, QByteArrayView data) {
    if (!connection_)
        return;
    connection_->socket_.sendTextMessage(SocketIo::EncodeEvent(event, data));
    connection_->Flush();
}

void SocketIoServer::Peer::Proved() {
    if (connection_)
        connection_->Prove();
}

std::shared_ptr<void> SocketIoServer::Peer::Hold() {
    return connection_ ? connection_->Hold() : nullptr;
}

std::any& SocketIoServer::Peer::Kept() {
    thread_local std::any gone;
    if (!connection_) {
        gone.reset();
        return gone;
    }
    return connection_->kept_;
}

QString SocketIoServer::Peer::Address() const {
    if (!connection_)
        return "a client that has gone";
    const QWebSocket& socket = connection_->socket_;
    return Format("{0}:{1}", socket.peerAddress().toString(), socket.peerPort());
}

void SocketIoServer::Peer::Note(const QString& what) const {
    Log::Info(Address() + ' ' + what);
}

void SocketIoServer::Peer::Refuse(const QString& what) const {
    Log::Warning(Address() + " refused: " + what);
}

SocketIoServer::SocketIoServer(quint64 largestMessage) : largestMessage_(largestMessage) {
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
        while (listener_.hasPendingConnections())
            upgrades_.handleConnection(listener_.nextPendingConnection());
    });
    connect(&upgrades_, &QWebSocketServer::newConnection, this, [this] {
        while (upgrades_.hasPendingConnections())
            new Connection(*this, upgrades_.nextPendingConnection());
    });
}

SocketIoServer::~SocketIoServer() {
    qDeleteAll(QObjectList(children()));
}

Status SocketIoServer::Listen(const QHostAddress& address, quint16 port) {
    // Its upgrade is a request of the web's: 512 connections that each sent a byte of one every two
    // seconds held every port's cap for minutes.
    listener_.LimitUpgrade(WebServer::HeaderLimit, WebServer::HeaderDeadlineMs);
    return listener_.Listen(address, port);
}

} // namespace fablewick::server
