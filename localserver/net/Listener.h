#pragma once

#include "platform/base/Result.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

#include <memory>

struct sockaddr;

namespace fablewick::server {

/// Takes the connections of one port within the budget of the whole process, which all its ports share:
/// no more open at once than the cap, and when the system has no descriptor to give, a rest before the
/// next try instead of one on every turn of the loop. A connection past the cap is closed as it comes;
/// those that come during a rest queue in the system.
class Listener : public QTcpServer {
public:
    /// The cap, from the limit on open files: half of it, so that the other half is left for the
    /// databases, the files that are served and the system's own, and never more than LargestCap.
    static int Cap();
    static constexpr int LargestCap = 512;
    static constexpr int RestMs = 500;
    /// Past the cap, the log tells of the first connection closed, then of how many each such while.
    static constexpr int TurnedAwayLogMs = 1000;

    Listener();
    ~Listener() override;

    /// For a server of requests without bodies: a connection that sends more than this many bytes
    /// before the blank line that ends a request's headers, or that leaves them unfinished for longer
    /// than the deadline, is cut; so is one that asks again before it has read its last answer. None
    /// unless told.
    void LimitHeaders(qint64 bytes, int deadlineMs) {
        headerLimit_ = bytes;
        headerDeadlineMs_ = deadlineMs;
    }
    /// The same for the one request that asks a connection to speak another protocol, such as
    /// WebSocket, and nothing after it.
    void LimitUpgrade(qint64 bytes, int deadlineMs) {
        LimitHeaders(bytes, deadlineMs);
        upgrade_ = true;
    }

    /// Port 0 takes any free one.
    Status Listen(const QHostAddress& address, quint16 port);
    QTcpSocket* nextPendingConnection() override;

private:
    void Accept();
    void Rest();
    void Update();
    void TurnAway(int descriptor, const sockaddr* from);
    void TellTurnedAway();

    std::unique_ptr<QSocketNotifier> arrivals_;
    QTimer rest_;
    QTimer turnedAway_;
    int turnedAwayLately_ = 0;
    void Watch(QTcpSocket* socket);

    bool atTheLimit_ = false;
    qint64 headerLimit_ = 0;
    int headerDeadlineMs_ = 0;
    bool upgrade_ = false;
};

} // namespace fablewick::server
