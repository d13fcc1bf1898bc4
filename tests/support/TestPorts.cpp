#include "tests/support/TestPorts.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>

#include <atomic>
#include <stdexcept>

namespace fablewick {

namespace {

constexpr quint16 first = 20000;
constexpr quint16 count = 12000;

bool Free(quint16 port) {
    QTcpServer tcp;
    QUdpSocket udp;
    return tcp.listen(QHostAddress::LocalHost, port) &&
           udp.bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress);
}

} // namespace

quint16 FreeTestPort() {
    // Tests run side by side in many processes: each starts at its own place and walks on from there.
    static std::atomic<quint32> next = QRandomGenerator::system()->bounded(quint32{count});
    for (quint32 tried = 0; tried < count; ++tried) {
        const auto port = quint16(first + next++ % count);
        if (Free(port))
            return port;
    }
    throw std::runtime_error("no free loopback port for a test server");
}

} // namespace fablewick
