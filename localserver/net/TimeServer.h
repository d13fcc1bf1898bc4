#pragma once

#include "platform/base/Result.h"
#include "platform/loop/Clock.h"

#include <QUdpSocket>

namespace fablewick::server {

/// Answers SNTP requests with a clock's time.
class TimeServer {
public:
    explicit TimeServer(const Clock& clock);

    Status Listen(const QHostAddress& address, quint16 port);
    quint16 Port() const { return socket_.localPort(); }

private:
    void Answer();

    const Clock& clock_;
    QUdpSocket socket_;
};

} // namespace fablewick::server
