/*
 * Gives each question an exchange of its own, which sends one request over UDP and waits for the
 * packet that carries its nonce back. Packets that do not match are passed over while the time
 * limit runs. A reply, a socket error and the limit reach the callback through End, while the
 * owner's death goes straight to Close and makes no call.
 */
#include "platform/net/SntpClient.h"

#include "platform/loop/FrameLoop.h"
#include "platform/loop/RunningTimer.h"
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QUrl>
#include <QtEndian>

namespace fablewick {

namespace {

constexpr int StandardPort = 123;
constexpr int PacketSize = 48;
constexpr int OriginateAt = 24;
constexpr int TransmitAt = 40;
constexpr int Version = 4;
constexpr int ClientMode = 3;
constexpr int ServerMode = 4;
constexpr int NotSynchronised = 3;

/// One request and its reply. It deletes itself at its end.
class Exchange : public QObject {
public:
    Exchange(const QObject* owner, const QUrl& server, double limitSeconds, Callback<double> onReply)
        : onReply_(std::move(onReply)) {
        connect(owner, &QObject::destroyed, this, &Exchange::Close);
        // Queued, because a bad address fails before connectToHost has returned.
        connect(&socket_, &QUdpSocket::errorOccurred, this, &Exchange::Fail, Qt::QueuedConnection);
        // UDP has no handshake: this comes once the host name is resolved, and before that there
        // is no peer to write to.
        connect(&socket_, &QUdpSocket::connected, this,
                [this] { socket_.write(SntpClient::Request(nonce_)); });
        connect(&socket_, &QUdpSocket::readyRead, this, &Exchange::Receive);
        limit_.Start(limitSeconds);
        socket_.connectToHost(server.host(), quint16(server.port(StandardPort)));
    }

private:
    void Receive() {
        do {
            const QNetworkDatagram datagram = socket_.receiveDatagram(PacketSize);
            if (!datagram.isValid())
                return Fail();
            // NoReply is a value too, so a server that declines ends the exchange at once; an
            // empty optional keeps it waiting.
            if (const auto time = SntpClient::ReadReply(datagram.data(), nonce_))
                return End(*time);
        } while (socket_.hasPendingDatagrams());
    }

    void Fail() { End(TimeServerClient::NoReply); }

    void End(double reply) {
        // Close clears onReply_, so the callback is taken out first and runs when the socket and
        // the timer are already detached.
        const auto onReply = std::exchange(onReply_, nullptr);
        Close();
        Run(onReply, reply);
    }

    // The deletion is deferred because this can run inside a signal of socket_ or a call from
    // limit_, both members of this object.
    void Close() {
        onReply_ = nullptr;
        awaiting_.reset();
        limit_.Stop();
        socket_.disconnect(this);
        deleteLater();
    }

    Callback<double> onReply_;
    const quint64 nonce_ = QRandomGenerator::system()->generate64();
    QUdpSocket socket_;
    RunningTimer limit_{[this] { Fail(); }};
    std::shared_ptr<void> awaiting_ = FrameLoop::Current().AwaitOutside();
};

} // namespace

void SntpClient::Ask(const QObject* owner, const QString& server, Callback<double> onReply) {
    new Exchange(owner, QUrl("ntp://" + server), limitSeconds_, std::move(onReply));
}

QByteArray SntpClient::Request(quint64 nonce) {
    QByteArray packet(PacketSize, '\0');
    // 4 << 3 | 3 is 35: the mode in the low three bits, the version in the next three, and a leap
    // indicator of 0 on top.
    packet[0] = char(Version << 3 | ClientMode);
    // A server copies this field into the originate field of its reply, where ReadReply looks for
    // the nonce.
    qToBigEndian(nonce, packet.data() + TransmitAt);
    return packet;
}

std::optional<double> SntpClient::ReadReply(const QByteArray& packet, quint64 nonce) {
    // The size is tested first, so that the reads at fixed offsets stay inside the packet.
    if (packet.size() < PacketSize || (packet[0] & 7) != ServerMode ||
        qFromBigEndian<quint64>(packet.data() + OriginateAt) != nonce)
        return std::nullopt;
    // Without the cast, a signed char of 0xC0 would shift to -1 instead of 3.
    const int leap = quint8(packet[0]) >> 6;
    const int stratum = quint8(packet[1]);
    if (leap == NotSynchronised || stratum == 0)
        return NoReply;

    // 32 bits of seconds and 32 of fraction. The seconds wrap in 2036; zero means "unknown".
    const auto stamp = qFromBigEndian<quint64>(packet.data() + TransmitAt);
    // A clear top bit is taken for the era after the wrap: 100 seconds then count as 4294967396,
    // which gives 4294967396000 ms.
    const bool wrapped = stamp != 0 && stamp >> 63 == 0;
    return (double(stamp) / 0x1p32 + (wrapped ? 0x1p32 : 0)) * 1000;
}

} // namespace fablewick
