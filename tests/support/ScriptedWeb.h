#pragma once

#include "tests/support/TestPorts.h"

#include <QStringList>
#include <QTcpServer>

#include <functional>
#include <optional>

class QTcpSocket;

namespace fablewick {

/// An HTTP server on loopback that misbehaves as told. What no rule covers is passed on to a real server.
/// A rule applies to every path that contains its text; the latest rule wins. What a request is answered with
/// is settled by the rules that stand when it comes, so that clearing them cannot mend a reply in flight.
class ScriptedWeb : public QObject {
public:
    ScriptedWeb();

    void PassOnTo(quint16 port) { upstream_ = port; }
    quint16 Port() const { return port_.Number(); }
    QString Address(const QString& path = {}) const;

    void Answer(const QString& path, const QByteArray& body, int status = 200);
    void Redirect(const QString& path, const QString& target);
    /// Serves what the real server gave, changed.
    void Rewrite(const QString& path, std::function<QByteArray(QByteArray)> change);
    /// Hangs up halfway through the real body.
    void Cut(const QString& path);
    /// Takes the request and never answers.
    void Stall(const QString& path);
    /// Sends the head and half the body at once, then a byte every 50 ms, for as long as the client listens.
    void Trickle(const QString& path);
    /// Sends a head with a field of that many bytes before the rest of the reply.
    void LongHead(const QString& path, qint64 bytes);
    /// Sends the body in chunks of 1,000 bytes.
    void Chunk(const QString& path);
    void ClearRules() { rules_.clear(); }
    /// Off, connections are refused, and those that came before are cut.
    void SetListening(bool listening);

    /// Every path that was asked for, with its query.
    QStringList requests;
    /// The Authorization header of each, empty where there was none. It is passed on.
    QList<QByteArray> authorizations;
    /// Replies that the client hung up on before they were whole.
    int hangUps = 0;

private:
    struct Reply {
        int status = 404;
        QByteArray body;
        QByteArray headers;
        bool cut = false;
        bool trickle = false;
        qint64 padding = 0;
        bool chunked = false;
    };
    /// Gives nothing to stall.
    using Rule = std::function<std::optional<Reply>(Reply real)>;

    void Serve(QTcpSocket* client, const QByteArray& head);
    void Respond(QTcpSocket* client, const Rule& rule, Reply real);
    void Change(const QString& path, std::function<void(Reply&)> change);
    /// Writes the rest as the client takes it, and counts a hang-up before its end.
    void Send(QTcpSocket* client, QByteArray head, QByteArray rest, qint64 padding, bool trickle);

    QTcpServer listener_;
    TestPort port_;
    quint16 upstream_ = 0;
    std::vector<std::pair<QString, Rule>> rules_;
};

} // namespace fablewick
