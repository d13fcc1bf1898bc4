#pragma once

#include "platform/json/Json.h"
#include "tests/support/Frames.h"

#include <QProcess>

#include <deque>

namespace fablewick {

/// Debian's python3-socketio as the other side of a connection, in a process of its own.
class PythonPeer {
public:
    /// A server on a free port of loopback. It pings every second.
    explicit PythonPeer(Frames& frames);
    /// A client, connected to that server.
    PythonPeer(Frames& frames, quint16 serverPort);
    ~PythonPeer();

    quint16 Port() const { return port_; }

    /// The data is JSON text.
    void Emit(const QString& event, const QByteArray& data = "{}");
    void DropConnections() { process_.write("\"drop\"\n"); }

    /// Runs frames until that event has arrived, passing over others, and gives its arguments.
    Json::Array Expect(const QString& event);
    /// Its one argument as compact JSON text, with the keys in the order sent; empty without one.
    QByteArray ExpectText(const QString& event);
    /// The names of the events that have arrived and not been expected yet.
    QStringList Waiting();

private:
    void Start(const QStringList& arguments);
    Json::Value NextLine(const QString& awaited);
    void ReadLines();

    Frames& frames_;
    QProcess process_;
    std::deque<Json::Value> lines_;
    quint16 port_ = 0;
};

} // namespace fablewick
