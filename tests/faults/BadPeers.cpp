/*
 * Plays two kinds of faulty server on the local machine, each on a free port that the system picks
 * and Address reports. The time server reads requests and replies with a rotating kind of nonsense
 * or stays silent. The socket server opens one upstream connection per client and passes texts
 * both ways. Only what comes from upstream is counted, and from a chosen count on it is spoilt in
 * the way last set by FailFrom.
 */
#include "tests/faults/BadPeers.h"

#include "platform/base/Format.h"

#include <QNetworkDatagram>
#include <QWebSocket>

namespace fablewick {
namespace {

/// Whatever a broken server might send: not socket.io, a frame cut short, an event of no known form.
const char* const Garbage[] = {"<html>Bad gateway</html>",
                               "42[\"reward\",{\"id\":",
                               "0{}",
                               "44",
                               "42[17]",
                               "4\xff\xfe",
                               "6",
                               "41",
                               "42[\"open\"]",
                               ""};

/// A packet that is too short, one of another mode, and a reply from an unsynchronised server.
QByteArray TimeGarbage(const QByteArray& request, int index) {
    QByteArray reply = request;
    // Expects a whole request, 48 bytes for NTP. 0x25 is 00 100 101 in bits, version 4 in mode 5,
    // which is a broadcast and no reply. 0xe4 is 11 100 100, a server's reply whose leading 11
    // means unsynchronised. Its bytes 24 to 31 repeat the request's transmit time from byte 40, so
    // it matches the request and only the first byte gives it away.
    switch (index % 3) {
    case 0:
        return reply.left(20);
    case 1:
        reply[0] = char(0x25);
        return reply;
    default:
        reply[0] = char(0xe4);
        reply.replace(24, 8, request.mid(40, 8));
        return reply;
    }
}

} // namespace

BadTimeServer::BadTimeServer(bool answers) {
    if (!socket_.bind(QHostAddress::LocalHost))
        qFatal("%s", qPrintable(socket_.errorString()));
    connect(&socket_, &QUdpSocket::readyRead, this, [this, answers] {
        while (socket_.hasPendingDatagrams()) {
            // The datagram is read even if no answer follows, because readyRead is not emitted
            // again while one is left unread.
            const QNetworkDatagram request = socket_.receiveDatagram();
            if (answers)
                socket_.writeDatagram(request.makeReply(TimeGarbage(request.data(), answered_++)));
        }
    });
}

QString BadTimeServer::Address() const {
    return Format("127.0.0.1:{0}", socket_.localPort());
}

BadSocket::BadSocket(quint16 upstream)
    : listener_("bad socket", QWebSocketServer::NonSecureMode), upstream_(upstream) {
    if (!listener_.listen(QHostAddress::LocalHost))
        qFatal("%s", qPrintable(listener_.errorString()));
    connect(&listener_, &QWebSocketServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QWebSocket* client = listener_.nextPendingConnection())
            Relay(client);
    });
}

QString BadSocket::Address() const {
    return Format("ws://127.0.0.1:{0}", Port());
}

void BadSocket::FailFrom(int from, Failure failure) {
    from_ = from;
    failure_ = failure;
    // Counting starts again, also for connections that are already open.
    passed_ = 0;
}

void BadSocket::Relay(QWebSocket* client) {
    // The upstream socket is a child of the client's, so deleting the client after its
    // disconnection removes both. When upstream disconnects first, closing the client leads to the
    // same end.
    auto* server = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, client);
    connect(client, &QWebSocket::disconnected, client, &QObject::deleteLater);
    connect(server, &QWebSocket::disconnected, client, [client] { client->close(); });
    connect(client, &QWebSocket::textMessageReceived, server,
            [server](const QString& text) { server->sendTextMessage(text); });
    connect(server, &QWebSocket::textMessageReceived, client,
            [this, client](const QString& text) { FromServer(client, text); });
    // Path and query are kept, so a request for /socket.io/?EIO=4 reaches the same place upstream.
    server->open(QUrl(Format("ws://127.0.0.1:{0}{1}", upstream_,
                             client->requestUrl().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority))));
}

void BadSocket::FromServer(QWebSocket* client, const QString& text) {
    // The index starts at 0 and is taken for spoilt messages too: with from_ at 2, messages 0 and
    // 1 pass and all later ones fail. A client that reconnects does not reset it, so it meets the
    // failure at once.
    const int index = passed_++;
    if (failure_ == Failure::None || index < from_)
        return void(client->sendTextMessage(text));
    switch (failure_) {
    case Failure::Hangs:
        client->close();
        break;
    case Failure::Stalls:
        break;
    case Failure::Garbles:
        // The index picks the nonsense, so failing from another message also begins with another
        // piece of it. Latin-1 turns any byte into a character, so the odd bytes can still be sent
        // as text.
        client->sendTextMessage(QString::fromLatin1(Garbage[index % std::size(Garbage)]));
        break;
    case Failure::None:
        break;
    }
}

} // namespace fablewick
