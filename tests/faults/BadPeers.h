#pragma once

#include <QUdpSocket>
#include <QWebSocketServer>

namespace fablewick {

/// Stands between the application and a real socket.io server, and fails from the server's n-th message on.
class BadSocket : public QObject {
public:
    enum class Failure { None, Hangs, Stalls, Garbles };

    explicit BadSocket(quint16 upstream);

    QString Address() const;
    quint16 Port() const { return listener_.serverPort(); }

    /// The server's messages before `from` pass, counted over every connection since the last call.
    void FailFrom(int from, Failure failure);
    /// How many messages of the server came by.
    int Passed() const { return passed_; }

private:
    void Relay(QWebSocket* client);
    void FromServer(QWebSocket* client, const QString& text);

    QWebSocketServer listener_;
    quint16 upstream_;
    Failure failure_ = Failure::None;
    int from_ = 0;
    int passed_ = 0;
};

/// A time server that takes requests and answers them with nonsense, or not at all.
class BadTimeServer : public QObject {
public:
    explicit BadTimeServer(bool answers);

    QString Address() const;

private:
    QUdpSocket socket_;
    int answered_ = 0;
};

} // namespace fablewick
