/*
 * Fetches one address by a hand-written HTTP/1.1 GET and gives its body or an error. A Transfer
 * connects, sends, then feeds what arrives through the head and into the body, directly or chunk
 * by chunk; End reports the outcome and Close also ends it silently when the owner goes. For
 * requests that restrict their hosts, a GuardedGet looks up and judges each address, runs a
 * Transfer for it, and takes redirects back to judge the next one. Both delete themselves, and in
 * both an empty onEnd_ means that it is over.
 */
#include "platform/net/Http.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/RunningTimer.h"
#include "platform/net/PublicAddress.h"
#include "platform/net/WebAddress.h"

#include <QHostInfo>
#include <QSslSocket>

namespace fablewick {
namespace {

constexpr int MostRedirects = 8;
constexpr int MostHeaderFields = 100;
constexpr qsizetype LongestChunkLine = 1024;

int PortOf(const QUrl& url) {
    const bool secure = url.scheme() == "https" || url.scheme() == "wss";
    return url.port(secure ? 443 : 80);
}

bool SameHost(const QUrl& one, const QUrl& other) {
    return one.host().compare(other.host(), Qt::CaseInsensitive) == 0 && PortOf(one) == PortOf(other);
}

/// What a GET needs of a reply's head.
struct Head {
    int status = 0;
    QString reason;
    QUrl location;
    // Empty when the reply names no length; the body then ends with its last chunk or when the
    // server closes.
    std::optional<qint64> length;
    bool chunked = false;
};

// Expects the head without its closing blank line. Lines are split at the line feed, and trimming
// removes the carriage return that is left.
Result<Head> ReadHead(QByteArrayView text) {
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    Head head;
    const QByteArray statusLine = lines.front().trimmed();
    const QList<QByteArray> parts = statusLine.split(' ');
    bool isNumber = false;
    head.status = parts.value(1).toInt(&isNumber);
    if (!statusLine.startsWith("HTTP/1.") || !isNumber || head.status < 100 || head.status > 999)
        return Error{"The server's reply is not HTTP"};
    // For "HTTP/1.1 404 Not Found" this skips 8 + 3 + 2 characters, the two spaces included, and
    // leaves "Not Found".
    head.reason = QString::fromLatin1(statusLine.mid(parts[0].size() + parts[1].size() + 2));
    if (lines.size() > MostHeaderFields + 3)
        return Error{"The server's header has too many fields"};
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bool valid = false;
            const qint64 length = value.toLongLong(&valid);
            // A repeated length is accepted only when it says the same, since two different ones
            // leave the body's end unclear.
            if (!valid || length < 0 || (head.length && *head.length != length))
                return Error{"The server's reply gives no sound length"};
            head.length = length;
        } else if (name == "transfer-encoding") {
            head.chunked = value.toLower().contains("chunked");
        } else if (name == "location") {
            head.location = QUrl::fromEncoded(value);
        }
    }
    return head;
}

/// One GET, to its end, over a connection of its own for each address. The head and the body are read
/// here, on the main loop, so that every limit holds from the first byte and an end closes the
/// connection at once. Its time is the loop's running time: a phone that pauses the program does not
/// use it up. A connection that breaks while the program did not run, which a server may well cut
/// meanwhile, is made again.
class Transfer : public QObject {
public:
    /// With `onRedirect`, a redirect ends the transfer with its target, unresolved, in place of a body.
    /// The transfer's time counts from `startedAt`, in running time.
    Transfer(const QObject* owner, HttpRequest request, const Http& http, double startedAt,
             Callback<Result<QByteArray>> onEnd, Callback<QUrl> onRedirect = {})
        : request_(std::move(request)), startedAt_(startedAt),
          allowance_(request_.seconds.value_or(http.TransferSeconds())),
          inactivity_(http.InactivitySeconds()), onEnd_(std::move(onEnd)),
          onRedirect_(std::move(onRedirect)) {
        // The owner's end closes the transfer without calling onEnd.
        connect(owner, &QObject::destroyed, this, &Transfer::Close);
    }

    /// With `pinned`, the connection goes to that address, and the name stays in the head and in the
    /// certificate's check.
    void Connect(const QUrl& url, const std::optional<QHostAddress>& pinned = {}) {
        url_ = url;
        pinned_ = pinned;
        stoppedAtConnect_ = FrameLoop::Current().StoppedTime();
        // This ends the transfer when its time is already used up, hence the check that follows.
        // The time runs on from startedAt_ through every redirect and reconnection.
        Reschedule();
        if (!onEnd_)
            return;
        silence_.Start(inactivity_);
        head_.reset();
        raw_.clear();
        body_.clear();
        if (socket_) {
            // Disconnected before the abort, so that the old socket's signals do not reach the new
            // attempt. It is deleted later because this may run inside one of those signals.
            socket_->disconnect(this);
            socket_->abort();
            socket_->deleteLater();
        }
        const QString host = pinned ? pinned->toString() : url.host();
        const auto port = quint16(PortOf(url));
        if (url.scheme() == "https") {
            auto* secure = new QSslSocket(this);
            socket_ = secure;
            connect(secure, &QSslSocket::encrypted, this, &Transfer::Send);
            // The host may be a bare address here, so the certificate is checked against the name
            // given last.
            secure->connectToHostEncrypted(host, port, url.host());
        } else {
            socket_ = new QTcpSocket(this);
            connect(socket_, &QTcpSocket::connected, this, &Transfer::Send);
            socket_->connectToHost(host, port);
        }
        connect(socket_, &QTcpSocket::readyRead, this, &Transfer::Receive);
        connect(socket_, &QTcpSocket::errorOccurred, this, &Transfer::Failed);
    }

private:
    void Send() {
        // Only the path and the query are sent, both percent-encoded; an empty path must become
        // "/" to make a valid request line.
        QByteArray target = url_.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (url_.hasQuery())
            target += '?' + url_.query(QUrl::FullyEncoded).toLatin1();
        // Asking for no compression keeps the byte limits true to the body that the caller gets.
        // Asking the server to close makes the close a usable end for a body with neither length
        // nor chunks.
        QByteArray get = "GET " + target + " HTTP/1.1\r\nHost: " +
                         url_.authority(QUrl::RemoveUserInfo | QUrl::FullyEncoded).toLatin1() +
                         "\r\nAccept-Encoding: identity\r\nConnection: close\r\n";
        if (!request_.authorization.isEmpty())
            get += "Authorization: " + request_.authorization + "\r\n";
        socket_->write(get + "\r\n");
    }

    void Receive() {
        const QByteArray arrived = socket_->readAll();
        received_ += arrived.size();
        // Any arriving bytes restart the silence timer, and through received_ they also move the
        // deadline. Rescheduling may still end the transfer, so onEnd_ is checked before the bytes
        // are used.
        silence_.Start();
        Reschedule();
        if (!onEnd_)
            return;
        raw_ += arrived;
        if (!head_ && !TakeHead())
            return;
        // With a known length only the missing bytes are taken: with 90 of 100 in the body and 15
        // waiting, 10 are moved.
        if (head_->chunked)
            TakeChunks();
        else
            TakeBody(head_->length ? std::min<qint64>(raw_.size(), *head_->length - body_.size())
                                   : raw_.size());
    }

    /// False until the head is whole, or when the transfer has ended.
    bool TakeHead() {
        qsizetype end = raw_.indexOf("\r\n\r\n");
        if (end < 0 && raw_.size() > Http::LongestHead) {
            End(Error{"The server's header is too long"});
            return false;
        }
        if (end < 0)
            return false;
        Result<Head> head = ReadHead(QByteArrayView(raw_).first(end));
        if (!head) {
            End(head.Failure());
            return false;
        }
        // What came after the blank line is already body and stays in raw_ for Receive.
        raw_.remove(0, end + 4);
        head_ = std::move(*head);
        // A 3xx reply without a location falls through to the check below and ends as an HTTP
        // error.
        if (head_->status / 100 == 3 && !head_->location.isEmpty()) {
            Redirect(head_->location);
            return false;
        }
        if (head_->status / 100 != 2) {
            End(Error{Format("HTTP {0} {1}", head_->status, head_->reason)});
            return false;
        }
        // An unknown length passes this comparison; TakeBody then checks the size as the bytes
        // come in.
        if (head_->length > request_.maximumBytes) {
            End(Error{"The reply is too large"});
            return false;
        }
        // An empty body brings no further bytes that could end the transfer, so it ends here.
        // onEnd_ is then empty and the result is false.
        if (head_->length == 0)
            Finish();
        return onEnd_ != nullptr;
    }

    /// Moves that many bytes of what arrived into the body.
    void TakeBody(qsizetype bytes) {
        body_ += QByteArrayView(raw_).first(bytes);
        raw_.remove(0, bytes);
        if (body_.size() > request_.maximumBytes)
            return End(Error{"The reply is too large"});
        if (head_->length) {
            // Progress is told only when the length is known, as there is no whole to divide by
            // otherwise.
            Run(request_.onProgress, float(body_.size()) / float(std::max<qint64>(*head_->length, 1)));
            if (body_.size() >= *head_->length)
                Finish();
        }
    }

    // Works through as much of raw_ as is complete and keeps its place in chunkLeft_ and trailer_
    // between calls. For "5", "hello", "0" and an empty line, it reads the size 5, moves five
    // bytes, sets -2, passes the empty rest of that line, reads 0 as the last chunk, and finishes
    // at the empty line.
    void TakeChunks() {
        // TakeBody or End may end the transfer in the middle of the loop, which empties onEnd_.
        while (onEnd_) {
            if (chunkLeft_ > 0) {
                const qsizetype taken = std::min<qint64>(chunkLeft_, raw_.size());
                chunkLeft_ -= taken;
                TakeBody(taken);
                if (chunkLeft_ > 0)
                    return;
                chunkLeft_ = -2; // its line ending
            }
            const qsizetype lineEnd = raw_.indexOf("\r\n");
            if (lineEnd < 0) {
                // Without a line ending in sight, the buffer may not grow past the limit while
                // waiting for one.
                if (raw_.size() > LongestChunkLine)
                    End(Error{"The server's reply has a chunk line that is too long"});
                return;
            }
            const QByteArray line = raw_.first(lineEnd);
            raw_.remove(0, lineEnd + 2);
            if (chunkLeft_ == -2) {
                chunkLeft_ = 0;
                if (!line.isEmpty())
                    return End(Error{"The server's reply has a broken chunk"});
                continue;
            }
            if (trailer_) {
                if (line.isEmpty())
                    return Finish();
                // Fields after the last chunk are skipped; only the empty line behind them counts.
                continue;
            }
            bool valid = false;
            // The size is hexadecimal and anything after a semicolon is dropped: "1a;name=x" gives
            // 26.
            chunkLeft_ = line.split(';').front().trimmed().toLongLong(&valid, 16);
            if (!valid || chunkLeft_ < 0)
                return End(Error{"The server's reply has a broken chunk"});
            if (body_.size() + chunkLeft_ > request_.maximumBytes)
                return End(Error{"The reply is too large"});
            trailer_ = chunkLeft_ == 0;
        }
    }

    void Failed(QAbstractSocket::SocketError error) {
        if (!onEnd_)
            return;
        // Only a body with neither length nor chunks ends properly by the close. For the other
        // kinds the close came too early.
        const bool wholeAtClose =
            error == QAbstractSocket::RemoteHostClosedError && head_ && !head_->length && !head_->chunked;
        if (wholeAtClose)
            return Finish();
        // The program stood still for more than a stretch since connecting, so the break is put
        // down to that and the same address is asked again from the start. Connect resets the head
        // and the buffers but not the chunk state, which is why that is cleared here.
        if (FrameLoop::Current().StoppedTime() - stoppedAtConnect_ > FrameLoop::LongestStretch) {
            chunkLeft_ = 0;
            trailer_ = false;
            return Connect(url_, pinned_);
        }
        if (error == QAbstractSocket::RemoteHostClosedError)
            return End(Error{"The server closed the connection before the reply was whole"});
        End(Error{socket_->errorString()});
    }

    // With onRedirect_ set, the target is handed over as it came and this transfer ends without an
    // outcome. Otherwise it follows the redirect itself, under the checks below.
    void Redirect(const QUrl& location) {
        if (onRedirect_) {
            auto onRedirect = std::exchange(onRedirect_, nullptr);
            onEnd_ = nullptr;
            Close();
            return onRedirect(location);
        }
        const QUrl target = url_.resolved(location);
        if (!IsWebAddress(target))
            return End(Error{"Redirected to an address that is not http or https"});
        // Eight redirects pass, counting down from 8 to 0; the ninth ends the transfer.
        if (redirectsLeft_-- <= 0)
            return End(Error{"Too many redirects"});
        if (url_.scheme() == "https" && target.scheme() != "https")
            return End(Error{"Redirected from https to http"});
        if (!request_.authorization.isEmpty() &&
            (target.scheme() != url_.scheme() || !SameHost(target, url_)))
            return End(Error{"Redirected to another host, which may not see the credentials"});
        Connect(target);
    }

    /// Ends the transfer once it has taken its allowance, and a second more for every
    /// LeastBytesPerSecond that it brought.
    void Reschedule() {
        // With an allowance of 30 seconds, ten seconds' worth of bytes received and 25 seconds
        // gone, 30 + 10 - 25 leaves 15. When the timer fires, the same sum is done again and then
        // finds nothing left.
        const double left = allowance_ + double(received_) / Http::LeastBytesPerSecond -
                            (FrameLoop::Current().RunningTime() - startedAt_);
        if (left <= 0)
            return End(Error{"The transfer did not end in time"});
        deadline_.Start(left);
    }

    void Finish() { End(std::move(body_)); }

    void End(Result<QByteArray> outcome) {
        // The callback is taken out first because Close clears it, and run last so that the
        // connection is closed by then. A second End finds it empty.
        auto onEnd = std::exchange(onEnd_, nullptr);
        Close();
        Run(onEnd, std::move(outcome));
    }

    void Close() {
        onEnd_ = nullptr;
        silence_.Stop();
        deadline_.Stop();
        awaiting_.reset();
        if (socket_) {
            socket_->disconnect(this);
            socket_->abort();
        }
        // Deleting a socket from inside one of its own signals is not safe.
        deleteLater();
    }

    HttpRequest request_;
    double startedAt_;
    double allowance_;
    double inactivity_;
    // Empty once the transfer is over; the other methods test it after each step that may end it.
    Callback<Result<QByteArray>> onEnd_;
    Callback<QUrl> onRedirect_;
    QUrl url_;
    std::optional<QHostAddress> pinned_;
    /// The loop's stopped time when the connection was made.
    double stoppedAtConnect_ = 0;
    // A child of this transfer, replaced at each Connect.
    QTcpSocket* socket_ = nullptr;
    RunningTimer silence_{[this] { End(Error{"The server did not answer in time"}); }};
    RunningTimer deadline_{[this] { Reschedule(); }};
    // Counts every byte that arrived, heads included, and is not reset by a redirect or a
    // reconnection.
    qint64 received_ = 0;
    QByteArray raw_;
    std::optional<Head> head_;
    QByteArray body_;
    /// In a chunked body: what is left of the chunk, or -2 while its line ending is awaited.
    qint64 chunkLeft_ = 0;
    bool trailer_ = false;
    int redirectsLeft_ = MostRedirects;
    std::shared_ptr<void> awaiting_ = FrameLoop::Current().AwaitOutside();
};

/// A GET for an address that someone else chose. Each address on the way, redirects included, is asked
/// only of a public host, and on the address that was judged, so that a name cannot turn private between
/// the look-up and the connection; or of one of our own servers.
class GuardedGet : public QObject {
public:
    // Needs request.publicOrOneOf to be set, as Visit reads it unchecked; Http::Get sees to that.
    GuardedGet(const Http& http, const QObject* owner, HttpRequest request,
               Callback<Result<QByteArray>> onEnd)
        : http_(http), request_(std::move(request)), onEnd_(std::move(onEnd)) {
        connect(owner, &QObject::destroyed, this, [this] { Finish(); });
        Visit(QUrl(request_.address));
    }

private:
    void Visit(const QUrl& url) {
        if (!IsWebAddress(url))
            return End(Error{"Not an http or https address"});
        url_ = url;
        const auto ours = std::ranges::find_if(*request_.publicOrOneOf,
                                               [&](const QUrl& server) { return SameHost(server, url); });
        // A listed server, matched by host and port, needs no look-up and is connected to by name.
        if (ours != request_.publicOrOneOf->end())
            return Fetch({});
        const double allowance = request_.seconds.value_or(http_.TransferSeconds());
        // The look-up gets the shorter of the silence limit and what is left of the whole
        // allowance: with 10 seconds of silence allowed and 28 of 30 gone, that is 2.
        const double left = std::min(http_.InactivitySeconds(),
                                     allowance - (FrameLoop::Current().RunningTime() - startedAt_));
        lookUp_.Start(std::max(left, 0.001));
        QHostInfo::lookupHost(url.host(), this, [this](const QHostInfo& found) { Resolved(found); });
    }

    void Resolved(const QHostInfo& found) {
        lookUp_.Stop();
        const QList<QHostAddress> addresses = found.addresses();
        // Must come before the test below, which an empty list would pass, and before the first
        // address is taken.
        if (addresses.isEmpty())
            return End(Error{"The host's name does not resolve: " + found.errorString()});
        // One address that is not public is enough to refuse the host, even if the first one is
        // public.
        if (!std::ranges::all_of(addresses, IsPublicAddress))
            return End(Error{"The host is not on the public internet"});
        Fetch(addresses.front());
    }

    void Fetch(const std::optional<QHostAddress>& pinned) {
        // This object is the transfer's owner, so its deletion closes a transfer that is still
        // under way.
        auto* transfer = new Transfer(
            this, request_, http_, startedAt_,
            [this](Result<QByteArray> outcome) { End(std::move(outcome)); },
            [this](const QUrl& next) {
                // Counted here across all transfers, since each redirect on this path gets a new
                // Transfer with a counter of its own.
                if (redirectsLeft_-- <= 0)
                    return End(Error{"Too many redirects"});
                // Goes through Visit again, so that the new host is judged like the first.
                Visit(url_.resolved(next));
            });
        transfer->Connect(url_, pinned);
    }

    void End(Result<QByteArray> outcome) {
        auto onEnd = std::exchange(onEnd_, nullptr);
        Finish();
        Run(onEnd, std::move(outcome));
    }

    void Finish() {
        onEnd_ = nullptr;
        lookUp_.Stop();
        awaiting_.reset();
        deleteLater();
    }

    const Http& http_;
    HttpRequest request_;
    Callback<Result<QByteArray>> onEnd_;
    // Taken once and passed to every transfer, so that look-ups and redirects all draw on one
    // allowance.
    double startedAt_ = FrameLoop::Current().RunningTime();
    QUrl url_;
    int redirectsLeft_ = MostRedirects;
    RunningTimer lookUp_{[this] { End(Error{"The host's name did not resolve in time"}); }};
    std::shared_ptr<void> awaiting_ = FrameLoop::Current().AwaitOutside();
};

} // namespace

Http::Http(double inactivitySeconds, double transferSeconds)
    : inactivitySeconds_(inactivitySeconds), transferSeconds_(transferSeconds) {}

void Http::Get(const QObject* owner, HttpRequest request, Callback<Result<QByteArray>> onEnd) {
    const QUrl url(request.address);
    if (!IsWebAddress(url)) {
        // Posted to the loop, so that this error does not reach the caller while it is still
        // inside Get.
        FrameLoop::Current().Post(owner, [onEnd] { Run(onEnd, Error{"Not an http or https address"}); });
        return;
    }
    if (request.publicOrOneOf) {
        new GuardedGet(*this, owner, std::move(request), std::move(onEnd));
        return;
    }
    (new Transfer(owner, std::move(request), *this, FrameLoop::Current().RunningTime(), std::move(onEnd)))
        ->Connect(url);
}

} // namespace fablewick
