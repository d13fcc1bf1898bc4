#pragma once

#include <QTcpSocket>
#include <QUdpSocket>

namespace fablewick {

/// A loopback port that no TCP or UDP socket holds now. It lies below the range the system hands out to
/// outgoing connections and to listeners on port 0, so a test server that is switched off and on again finds
/// its port still free even while other tests connect all around it.
quint16 FreeTestPort();

/// Keeps a port that a test server has let go, while it is switched off, from other tests that look for
/// a free one: a socket that is bound without listening, so that a client that calls there is refused.
class HeldPort {
public:
    explicit HeldPort(quint16 port);

private:
    QTcpSocket tcp_;
    QUdpSocket udp_;
};

} // namespace fablewick
