/*
 * Answers each client-mode packet of full length on a UDP socket with one packet that carries the
 * clock's present time. Listen binds the socket; from then on readyRead drives Answer, which reads
 * one datagram, checks it and writes the reply to its sender. Nothing is kept between requests.
 */
#include "localserver/net/TimeServer.h"

#include "platform/base/Format.h"

#include <QNetworkDatagram>
#include <QtEndian>

namespace fablewick::server {
namespace {

// The packet of RFC 4330.
constexpr qsizetype PacketSize = 48;
constexpr int ModeMask = 0x07;
constexpr int VersionMask = 0x38;
constexpr int ClientMode = 3;
constexpr int ServerMode = 4;
constexpr int ReferenceTimeAt = 16;
constexpr int OriginateTimeAt = 24;
constexpr int ReceiveTimeAt = 32;
constexpr int TransmitTimeAt = 40;

/// Seconds since 1900 in the upper half, their fraction in the lower.
quint64 Timestamp(DateTime utc) {
    // The seconds wrap in 2036, as the format's 32 bits do; a remainder of half a second gives
    // 0x80000000 in the lower half.
    const quint64 ticks = (utc - DateTime::FromCivil(1900, 1, 1)).Ticks;
    return (ticks / TicksPerSecond << 32) | (ticks % TicksPerSecond << 32) / TicksPerSecond;
}

} // namespace

TimeServer::TimeServer(const Clock& clock) : clock_(clock) {
    QObject::connect(&socket_, &QUdpSocket::readyRead, [this] {
        while (socket_.hasPendingDatagrams())
            Answer();
    });
}

Status TimeServer::Listen(const QHostAddress& address, quint16 port) {
    if (!socket_.bind(address, port, QUdpSocket::DontShareAddress))
        return Error{Format("cannot listen on UDP port {0}: {1}", port, socket_.errorString())};
    return {};
}

void TimeServer::Answer() {
    // A longer packet is cut to 48 bytes and still answered.
    const QNetworkDatagram datagram = socket_.receiveDatagram(PacketSize);
    const QByteArray request = datagram.data();
    if (request.size() < PacketSize || (request[0] & ModeMask) != ClientMode)
        return;

    QByteArray reply(PacketSize, 0);
    // A first byte of 0x23, version 4 in client mode, becomes 0x24; the top two bits are cleared.
    reply[0] = char((request[0] & VersionMask) | ServerMode);
    reply[1] = 1; // The stratum of a server that has its own clock.
    // The client's own sending time goes back to it, by which it matches the reply to its request.
    reply.replace(OriginateTimeAt, 8, request.sliced(TransmitTimeAt, 8));
    for (const int field : {ReferenceTimeAt, ReceiveTimeAt, TransmitTimeAt})
        qToBigEndian(Timestamp(clock_.UtcNow()), reply.data() + field);
    socket_.writeDatagram(datagram.makeReply(reply));
}

} // namespace fablewick::server
