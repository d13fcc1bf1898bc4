#include "tests/support/ScriptedWeb.h"

#include "platform/base/Format.h"

#include <QTcpSocket>

namespace fablewick {

ScriptedWeb::ScriptedWeb() {
    SetListening(true);
    connect(&listener_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = listener_.nextPendingConnection()) {
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QTcpSocket::readyRead, this, [this, client] {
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
        return Reply{302, {}, "Location: " + target.toUtf8() + "\r\n"};
    });
}

void ScriptedWeb::Rewrite(const QString& path, std::function<QByteArray(QByteArray)> change) {
    rules_.emplace_back(path, [change = std::move(change)](const Reply& real) {
        return Reply{real.status, change(real.body)};
    });
}

void ScriptedWeb::Cut(const QString& path) {
    rules_.emplace_back(path, [](const Reply& real) { return Reply{real.status, real.body, {}, true}; });
}

void ScriptedWeb::Stall(const QString& path) {
    rules_.emplace_back(path, [](const Reply&) { return std::nullopt; });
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
    Rule answer = rule != rules_.rend() ? rule->second : Rule();
    if (upstream_ == 0)
        return Respond(client, answer, {});

    auto* upstream = new QTcpSocket(client);
    connect(upstream, &QTcpSocket::readyRead, this, [=, this, received = QByteArray()]() mutable {
        static const QRegularExpression length(R"(content-length: (\d+))",
                                               QRegularExpression::CaseInsensitiveOption);
        received += upstream->readAll();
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
    client->write(Format("HTTP/1.1 {0} {1}\r\nContent-Length: {2}\r\nConnection: close\r\n{3}\r\n",
                         reply->status, reply->status == 200 ? "OK" : "Error", reply->body.size(),
                         QString(reply->headers))
                      .toUtf8());
    client->write(reply->cut ? reply->body.first(reply->body.size() / 2) : reply->body);
    client->disconnectFromHost();
}

} // namespace fablewick
