#include "tests/support/TestPorts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QUdpSocket>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace fablewick {

namespace {

constexpr quint32 span = 12000;

/// The ports below those that the system hands out on its own, or above them where there is no room below.
std::pair<quint32, quint32> TestRange() {
    QFile file("/proc/sys/net/ipv4/ip_local_port_range");
    quint32 low = 32768, high = 60999;
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> bounds = file.readAll().simplified().split(' ');
        low = bounds.value(0).toUInt();
        high = bounds.value(1).toUInt();
    }
    if (low >= 1024 + span)
        return {low - span, span};
    if (high + 1 + span <= 65536)
        return {high + 1, span};
    return {1024, span};
}

/// Tests run side by side in many processes, and a server switched off leaves its port free for a while. So
/// each port that a test takes is also marked in the abstract socket namespace, which every test process
/// sees, until the process ends. That leaves the port's own TCP and UDP free for the server.
bool Mark(quint16 port) {
    const int marker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (marker < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = "fablewick-test-port-" + QByteArray::number(port);
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (::bind(marker, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(marker);
        return false;
    }
    return true; // held open until the process ends
}

} // namespace

bool TakeTestPort(quint16 port) {
    if (!Mark(port))
        return false;
    QTcpServer tcp;
    QUdpSocket udp;
    return tcp.listen(QHostAddress::LocalHost, port) &&
           udp.bind(QHostAddress::LocalHost, port, QUdpSocket::DontShareAddress);
}

quint16 FreeTestPort() {
    static const auto [first, count] = TestRange();
    // Each process starts at its own place and walks on from there.
    static std::atomic<quint32> next = QRandomGenerator::system()->bounded(count);
    for (quint32 tried = 0; tried < count; ++tried) {
        const auto port = quint16(first + next++ % count);
        if (TakeTestPort(port))
            return port;
    }
    throw std::runtime_error("no free loopback port for a test server");
}

} // namespace fablewick
