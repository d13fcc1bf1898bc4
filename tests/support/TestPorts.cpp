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

/// A port that a test has is marked by its name in the abstract socket namespace, which every process sees
/// and which forgets the name when the socket closes, if only by the process's end. That leaves the port's
/// own TCP and UDP free for the test's server. Gives the marker, or -1 if another test has the port.
int Mark(quint16 port) {
    const int marker = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (marker < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = "fablewick-test-port-" + QByteArray::number(port);
    std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
    if (::bind(marker, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(marker);
        return -1;
    }
    return marker;
}

} // namespace

TestPort::TestPort() {
    static const std::pair<quint32, quint32> range = TestRange();
    const auto [first, count] = range;
    // Each process starts at its own place and walks on from there.
    static std::atomic<quint32> next = QRandomGenerator::system()->bounded(range.second);
    for (quint32 tried = 0; tried < count; ++tried) {
        if (auto taken = Take(quint16(first + next++ % count))) {
            *this = std::move(*taken);
            return;
        }
    }
    throw std::runtime_error("no free loopback port for a test server");
}

std::optional<TestPort> TestPort::Take(quint16 number) {
    const int marker = Mark(number);
    if (marker < 0)
        return std::nullopt;
    TestPort port(number, marker);
    QTcpServer tcp;
    QUdpSocket udp;
    if (!tcp.listen(QHostAddress::LocalHost, number) ||
        !udp.bind(QHostAddress::LocalHost, number, QUdpSocket::DontShareAddress))
        return std::nullopt;
    return port;
}

TestPort::TestPort(TestPort&& other) noexcept
    : number_(other.number_), marker_(std::exchange(other.marker_, -1)) {}

TestPort& TestPort::operator=(TestPort&& other) noexcept {
    std::swap(number_, other.number_);
    std::swap(marker_, other.marker_);
    return *this;
}

TestPort::~TestPort() {
    if (marker_ >= 0)
        ::close(marker_);
}

} // namespace fablewick
