#include "localserver/net/Listener.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"

#include <QTcpSocket>

#include <algorithm>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fablewick::server {
namespace {

int& OpenConnections() {
    static int open = 0;
    return open;
}

} // namespace

int Listener::Cap() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return LargestCap;
    return int(std::clamp<rlim_t>(files.rlim_cur / 2, 1, LargestCap));
}

Listener::Listener() {
    rest_.setSingleShot(true);
    rest_.setInterval(RestMs);
    connect(&rest_, &QTimer::timeout, this, &Listener::Update);
    turnedAway_.setSingleShot(true);
    turnedAway_.setInterval(TurnedAwayLogMs);
    connect(&turnedAway_, &QTimer::timeout, this, &Listener::TellTurnedAway);
}

Listener::~Listener() = default;

Status Listener::Listen(const QHostAddress& address, quint16 port) {
    // Those that come while the loop is busy are taken at its next turn, and those past the cap closed
    // then; a short queue would drop them instead, and their systems try again only seconds later.
    setListenBacklogSize(SOMAXCONN);
    if (!listen(address, port))
        return Error{Format("cannot listen on port {0}: {1}", port, errorString())};
    // Qt's own notice of arrivals would try again at once when a try fails.
    pauseAccepting();
    arrivals_ = std::make_unique<QSocketNotifier>(socketDescriptor(), QSocketNotifier::Read);
    connect(arrivals_.get(), &QSocketNotifier::activated, this, &Listener::Accept);
    return {};
}

QTcpSocket* Listener::nextPendingConnection() {
    QTcpSocket* socket = QTcpServer::nextPendingConnection();
    // Which turned Qt's own notice back on.
    pauseAccepting();
    return socket;
}

void Listener::Accept() {
    // Within one turn of the loop, so that a crowd at the door does not keep the others waiting.
    for (int taken = 0; taken < LargestCap; ++taken) {
        sockaddr_storage from{};
        socklen_t size = sizeof from;
        const int descriptor =
            ::accept4(int(socketDescriptor()), reinterpret_cast<sockaddr*>(&from), &size, SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                Rest();
            break;
        }
        atTheLimit_ = false;
        if (OpenConnections() >= Cap()) {
            TurnAway(descriptor, reinterpret_cast<const sockaddr*>(&from));
            continue;
        }
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        ++OpenConnections();
        const auto counted = std::make_shared<bool>(true);
        const auto closed = [counted] {
            if (std::exchange(*counted, false))
                --OpenConnections();
        };
        connect(socket, &QAbstractSocket::disconnected, closed);
        connect(socket, &QObject::destroyed, closed);
        if (headerLimit_ > 0)
            Watch(socket);
        addPendingConnection(socket);
        emit newConnection();
    }
}

// Closed at once rather than left in the system's queue, where a client could only wait for its own
// time limit: now it learns at once that it is to try again later. The log tells of the first, and of
// how many followed it each second after.
void Listener::TurnAway(int descriptor, const sockaddr* from) {
    ::close(descriptor);
    if (turnedAway_.isActive()) {
        ++turnedAwayLately_;
        return;
    }
    Log::Warning(Format("Port {0} closed a connection from {1} at once: {2} are open, the most it takes",
                        serverPort(), QHostAddress(from).toString(), OpenConnections()));
    turnedAway_.start();
}

void Listener::TellTurnedAway() {
    if (const int closed = std::exchange(turnedAwayLately_, 0); closed > 0) {
        Log::Warning(Format("Port {0} closed {1} more {1:connection|connections} at once in a second: {2} "
                            "are open",
                            serverPort(), closed, OpenConnections()));
        turnedAway_.start();
    }
}

void Listener::Watch(QTcpSocket* socket) {
    struct Since {
        qint64 bytes = 0;
        QByteArray tail;
        bool cut = false;
        bool upgraded = false;
    };
    const auto since = std::make_shared<Since>();
    const auto cut = [this, socket, since](const QString& why) {
        Log::Warning(Format("Port {0} cut a connection from {1}: {2}", serverPort(),
                            socket->peerAddress().toString(), why));
        since->cut = true;
        socket->readAll();
        // After the server's own reader, which may take its look at the next turn too.
        QMetaObject::invokeMethod(
            socket,
            [socket] { QMetaObject::invokeMethod(socket, &QAbstractSocket::abort, Qt::QueuedConnection); },
            Qt::QueuedConnection);
    };
    // The next request's headers are due within the deadline of the connection's start, of the last
    // request's end and of the last part of an answer that went out.
    auto* due = new QTimer(socket);
    due->setSingleShot(true);
    due->setInterval(headerDeadlineMs_);
    connect(due, &QTimer::timeout, socket,
            [this, cut] { cut(Format("no request's headers came whole within {0} ms", headerDeadlineMs_)); });
    connect(socket, &QIODevice::bytesWritten, due, [due, since] {
        if (since->bytes == 0 && !since->upgraded)
            due->start();
    });
    due->start();
    // Connected before the server's own reader, which then takes all that has come; so each look
    // sees only what is new.
    connect(socket, &QIODevice::readyRead, socket, [this, socket, since, due, cut] {
        // What comes after the cut is read away here, so that the server's reader finds nothing.
        if (since->cut) {
            socket->readAll();
            return;
        }
        if (since->upgraded)
            return;
        // A client asks again once it has its answer: each answer that it asks for before is kept
        // whole until it reads, so that a few bytes of requests, never read, took gigabytes.
        if (socket->bytesToWrite() > 0)
            return cut("it asked again before it had read its last answer");
        const QByteArray arrived = socket->peek(socket->bytesAvailable());
        const QByteArray seen = since->tail + arrived;
        const qsizetype end = seen.indexOf("\r\n\r\n");
        if (end >= 0 && upgrade_) {
            since->upgraded = true;
            due->stop();
            return;
        }
        if (end >= 0 && end + 4 < seen.size())
            return cut("it asked again before it had its last answer");
        since->bytes = end >= 0 ? 0 : since->bytes + arrived.size();
        since->tail = seen.right(3);
        if (end >= 0)
            due->start();
        if (since->bytes > headerLimit_)
            cut(Format("its request's headers ran past {0} bytes", headerLimit_));
    });
}

void Listener::Rest() {
    if (!std::exchange(atTheLimit_, true))
        Log::Warning(Format("At the limit of open files, port {0} takes no connection for {1} ms",
                            serverPort(), RestMs));
    rest_.start();
    Update();
}

void Listener::Update() {
    if (arrivals_)
        arrivals_->setEnabled(!rest_.isActive());
}

} // namespace fablewick::server
