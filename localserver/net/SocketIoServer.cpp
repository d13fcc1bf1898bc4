#include "localserver/net/SocketIoServer.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/UserText.h"
#include "platform/json/FieldLimits.h"
#include "platform/net/SocketIoProtocol.h"

#include <QTimer>
#include <QUuid>
#include <QWebSocket>

namespace fablewick::server {
namespace {

using SocketIo::Frame;

constexpr int PingIntervalMs = 25'000;
constexpr int PingTimeoutMs = 20'000;

Json::Value NewSessionId() {
    return Json::FromText(QUuid::createUuid().toString(QUuid::Id128));
}

} // namespace

class SocketIoServer::Connection : public QObject {
public:
    Connection(SocketIoServer& server, QWebSocket* socket)
        : QObject(&server), server_(server), socket_(*socket) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(server.largestMessage_);
        socket->setMaxAllowedIncomingFrameSize(server.largestMessage_);
        connect(socket, &QWebSocket::textMessageReceived, this, &Connection::Receive);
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

private:
    void Send(const Frame& frame) { socket_.sendTextMessage(SocketIo::Encode(frame)); }

    void Receive(const QString& text) {
        silence_.start();
        auto frame = SocketIo::Decode(text);
        Peer peer(socket_, kept_);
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
    std::any kept_;
};

void SocketIoServer::Peer::Emit(const QString& event, Json::Value data) {
    EmitWritten(event, data.is_null() ? QByteArray() : Json::Write(data));
}

void SocketIoServer::Peer::EmitWritten(const QString& event, QByteArrayView data) {
    socket_.sendTextMessage(SocketIo::EncodeEvent(event, data));
    socket_.flush();
}

QString SocketIoServer::Peer::Address() const {
    return Format("{0}:{1}", socket_.peerAddress().toString(), socket_.peerPort());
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
    return listener_.Listen(address, port);
}

} // namespace fablewick::server
