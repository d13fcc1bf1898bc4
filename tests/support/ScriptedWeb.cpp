/*
 * Accepts loopback HTTP connections, records each request and sends back a reply bent by the
 * matching rule, then closes. A rule is a function from the real server's reply to the one to
 * send, or to nothing. Serve picks the rule and, if PassOnTo named a port, fetches the real reply;
 * Respond runs the rule and turns its result into HTTP; Send writes that at the client's pace. All
 * of this hangs on socket signals, so it moves only while the event loop runs.
 */
#include "tests/support/ScriptedWeb.h"

#include "platform/base/Format.h"

#include <QTcpSocket>
#include <QTimer>

namespace fablewick {

ScriptedWeb::ScriptedWeb() {
    SetListening(true);
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = listener_.nextPendingConnection()) {
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QTcpSocket::readyRead, this, [this, client] {
                // Peeking leaves a head that came in pieces in the buffer, so the next readyRead
                // sees it from its start; it is taken out only once the blank line is there.
                if (client->peek(client->bytesAvailable()).contains("\r\n\r\n"))
                    Serve(client, client->readAll());
            });
        }
    });
}

QString ScriptedWeb::Address(const QString& path) const {
    return Format("http://127.0.0.1:{0}/{1}", Port(), path);
}

void ScriptedWeb::SetListening(bool listening) {
    listener_.close();
    // Nor does a connection that came before, whose request may come later.
    if (!listening) {
        // close() only stops the listening; accepted sockets are the listener's children and live
        // on. A socket to the real server is a child of its client and goes with it, so the direct
        // children are enough.
        for (QTcpSocket* client : listener_.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
            client->abort();
    }
    if (listening && !listener_.listen(QHostAddress::LocalHost, Port()))
        qFatal("%s", qPrintable(listener_.errorString()));
}

void ScriptedWeb::Answer(const QString& path, const QByteArray& body, int status) {
    rules_.emplace_back(path, [=](const Reply&) { return Reply{status, body}; });
}

void ScriptedWeb::Redirect(const QString& path, const QString& target) {
    rules_.emplace_back(path, [=](const Reply&) {
        // Respond appends more fields straight after these, so the line must bring its own line
        // end.
        return Reply{302, {}, "Location: " + target.toUtf8() + "\r\n"};
    });
}

void ScriptedWeb::Rewrite(const QString& path, std::function<QByteArray(QByteArray)> change) {
    rules_.emplace_back(path, [change = std::move(change)](const Reply& real) {
        return Reply{real.status, change(real.body)};
    });
}

void ScriptedWeb::Cut(const QString& path) {
    // Content-Length still names the whole body: for 10 bytes it says 10, and 5 are sent before
    // the close.
    rules_.emplace_back(path, [](const Reply& real) { return Reply{real.status, real.body, {}, true}; });
}

void ScriptedWeb::Stall(const QString& path) {
    rules_.emplace_back(path, [](const Reply&) { return std::nullopt; });
}

void ScriptedWeb::Trickle(const QString& path) {
    Change(path, [](Reply& reply) { reply.trickle = true; });
}

void ScriptedWeb::LongHead(const QString& path, qint64 bytes) {
    Change(path, [bytes](Reply& reply) { reply.padding = bytes; });
}

void ScriptedWeb::Chunk(const QString& path) {
    Change(path, [](Reply& reply) { reply.chunked = true; });
}

/// Changes how the reply that an earlier rule, or the real server, gives for the path is sent.
void ScriptedWeb::Change(const QString& path, std::function<void(Reply&)> change) {
    // The newest rule whose text lies within this path is wrapped, so Answer("a") and then
    // Chunk("a/b") sends that answer in chunks. The order matters: an Answer added later for the
    // same path wins and is sent plainly.
    const auto earlier =
        std::find_if(rules_.rbegin(), rules_.rend(), [&](auto& r) { return path.contains(r.first); });
    Rule before = earlier != rules_.rend() ? earlier->second : Rule([](const Reply& real) { return real; });
    rules_.emplace_back(path, [before = std::move(before), change = std::move(change)](const Reply& real) {
        std::optional<Reply> reply = before(real);
        if (reply)
            change(*reply);
        return reply;
    });
}

void ScriptedWeb::Serve(QTcpSocket* client, const QByteArray& head) {
    static const QRegularExpression authorization(R"(\r\nauthorization: *([^\r]*))",
                                                  QRegularExpression::CaseInsensitiveOption);
    const QByteArray target = head.split(' ').value(1);
    const QByteArray credentials = authorization.match(QString::fromLatin1(head)).captured(1).toLatin1();
    requests += target;
    authorizations += credentials;
    // The rules that stand when the request comes, however late the real server answers it.
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(),
                                   [&](auto& r) { return QString(target).contains(r.first); });
    // A copy, since rules_ may be cleared or grow before the real server answers. An empty rule
    // lets the real reply through unchanged.
    Rule answer = rule != rules_.rend() ? rule->second : Rule();
    if (upstream_ == 0)
        return Respond(client, answer, {});

    // As a child of the client it dies with it, so the handler below never meets a deleted client.
    auto* upstream = new QTcpSocket(client);
    connect(upstream, &QTcpSocket::readyRead, this, [=, this, received = QByteArray()]() mutable {
        static const QRegularExpression length(R"(content-length: (\d+))",
                                               QRegularExpression::CaseInsensitiveOption);
        received += upstream->readAll();
        // A missing blank line gives -1 + 4 = 3, so 4 or more means that the head is whole.
        // Without a Content-Length the capture is empty and counts as 0, so the head alone
        // completes the reply.
        const qsizetype bodyAt = received.indexOf("\r\n\r\n") + 4;
        const QString head = received.left(bodyAt);
        if (bodyAt >= 4 && received.size() - bodyAt >= length.match(head).captured(1).toLongLong())
            Respond(client, answer, {head.section(u' ', 1, 1).toInt(), received.sliced(bodyAt)});
    });
    upstream->connectToHost(QHostAddress::LocalHost, upstream_);
    upstream->write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                    (credentials.isEmpty() ? "" : "Authorization: " + credentials + "\r\n") + "\r\n");
}

void ScriptedWeb::Respond(QTcpSocket* client, const Rule& rule, Reply real) {
    const std::optional<Reply> reply = rule ? rule(real) : real;
    if (!reply)
        return;
    QByteArray body = reply->body;
    QByteArray headers = reply->headers;
    if (reply->chunked) {
        headers += "Transfer-Encoding: chunked\r\n";
        body.clear();
        // A body of 2,500 bytes becomes chunks of 3e8, 3e8 and 1f4 hex bytes. The extension ;x=y
        // and the trailer are legal parts of chunked coding that a client has to skip; an empty
        // body is just the closing 0 chunk.
        for (qsizetype at = 0; at < reply->body.size(); at += 1000) {
            const QByteArray chunk = reply->body.mid(at, 1000);
            body += QByteArray::number(chunk.size(), 16) + ";x=y\r\n" + chunk + "\r\n";
        }
        body += "0\r\nX-Trailer: z\r\n\r\n";
    } else {
        headers += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    const QByteArray status =
        Format("HTTP/1.1 {0} {1}\r\n", reply->status, reply->status == 200 ? "OK" : "Error").toUtf8();
    Send(client, status,
         headers + "Connection: close\r\n\r\n" + (reply->cut ? body.first(body.size() / 2) : body),
         reply->padding, reply->trickle);
}

void ScriptedWeb::Send(QTcpSocket* client, QByteArray head, QByteArray rest, qint64 padding, bool trickle) {
    struct Sending {
        QByteArray rest;
        qint64 padding = 0;
        bool over = false;
    };
    // A client cut when the server was switched off may still hear from the real server before it goes.
    if (client->state() != QAbstractSocket::ConnectedState)
        return;
    auto sending = std::make_shared<Sending>(Sending{std::move(rest), padding});
    client->write(padding > 0 ? head + "X-Padding: " : head);
    connect(client, &QTcpSocket::disconnected, this, [this, sending] {
        if (!sending->over)
            ++hangUps;
    });
    // disconnectFromHost first sends what is still buffered. The flag is set before it, so that
    // the server's own close is not counted as a hang-up.
    const auto finish = [client, sending](const QByteArray& last) {
        client->write(last);
        sending->over = true;
        client->disconnectFromHost();
    };
    const auto more = [client, sending, trickle, finish] {
        // Each bytesWritten signal comes back here, and nothing is added while more than 64 KiB
        // wait, so a slow client does not pile the whole padding up in memory. A null rest means
        // that the timer has taken over; until then it holds at least the blank line.
        if (sending->over || sending->rest.isNull() || client->bytesToWrite() > (64 << 10))
            return;
        if (sending->padding > 0) {
            // Padding of 100,000 goes out as 65,536 and then 34,464, the last piece ending the
            // field's line.
            const qint64 piece = std::min<qint64>(sending->padding, 64 << 10);
            sending->padding -= piece;
            client->write(QByteArray(piece, 'p') + (sending->padding == 0 ? "\r\n" : ""));
            return;
        }
        if (!trickle)
            return finish(std::exchange(sending->rest, {}));
        // Of a 10-byte body 5 go out now and 5 by the timer: four single ones, then the last
        // through finish, which closes.
        const qsizetype bodyAt = sending->rest.indexOf("\r\n\r\n") + 4;
        const qsizetype at = bodyAt + (sending->rest.size() - bodyAt) / 2;
        client->write(sending->rest.first(at));
        auto* drip = new QTimer(client);
        connect(drip, &QTimer::timeout, client,
                [client, drip, finish, left = std::exchange(sending->rest, {}).sliced(at)]() mutable {
                    if (left.size() <= 1) {
                        drip->stop();
                        return finish(left);
                    }
                    client->write(left.first(1));
                    left.remove(0, 1);
                });
        drip->start(50);
    };
    connect(client, &QTcpSocket::bytesWritten, this, more);
    more();
}

} // namespace fablewick
