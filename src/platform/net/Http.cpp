#include "platform/net/Http.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/PublicAddress.h"
#include "platform/net/WebAddress.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace fablewick {
namespace {

constexpr int MostRedirects = 8;

/// Watches one reply to its end, and dies with it.
class Transfer : public QObject {
public:
    /// With `onRedirect`, a redirect ends the transfer with its target, unresolved, in place of a body.
    Transfer(QNetworkReply* reply, const QObject* owner, HttpRequest request, double inactivitySeconds,
             Callback<Result<QByteArray>> onEnd, Callback<QUrl> onRedirect = {})
        : QObject(reply), reply_(reply), request_(std::move(request)), onEnd_(std::move(onEnd)),
          onRedirect_(std::move(onRedirect)) {
        silence_.setSingleShot(true);
        silence_.start(Saturate<int>(inactivitySeconds * 1000));
        connect(&silence_, &QTimer::timeout, this,
                [this] { End(Error{"The server did not answer in time"}); });
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::Progress);
        connect(reply, &QNetworkReply::readyRead, this, [this] { silence_.start(); });
        connect(reply, &QNetworkReply::redirected, this, &Transfer::Redirect);
        connect(reply, &QNetworkReply::finished, this, [this] {
            const QUrl target = reply_->header(QNetworkRequest::LocationHeader).toUrl();
            if (onRedirect_ && Status() / 100 == 3 && !target.isEmpty()) {
                auto onRedirect = std::exchange(onRedirect_, nullptr);
                onEnd_ = nullptr;
                Close();
                return onRedirect(target);
            }
            End(Outcome());
        });
        connect(owner, &QObject::destroyed, this, &Transfer::Close);
    }

private:
    void Progress(qint64 received, qint64 total) {
        if (std::max(received, total) > request_.maximumBytes)
            End(Error{"The reply is too large"});
        else if (total > 0 && Status() / 100 == 2)
            Run(request_.onProgress, float(received) / float(total));
    }

    void Redirect(const QUrl& target) {
        if (!IsWebAddress(target))
            return End(Error{"Redirected to an address that is not http or https"});
        if (request_.authorization.isEmpty())
            return;
        if (const QUrl from(request_.address); target.scheme() != from.scheme() ||
                                               target.host() != from.host() || target.port(0) != from.port(0))
            return End(Error{"Redirected to another host, which may not see the credentials"});
        emit reply_->redirectAllowed();
    }

    int Status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    Result<QByteArray> Outcome() const {
        if (Status() != 0 && Status() / 100 != 2)
            return Error{Format("HTTP {0} {1}", Status(),
                                reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())};
        if (reply_->error() != QNetworkReply::NoError)
            return Error{reply_->errorString()};
        if (reply_->bytesAvailable() > request_.maximumBytes)
            return Error{"The reply is too large"};
        return reply_->readAll();
    }

    void End(Result<QByteArray> outcome) {
        auto onEnd = std::exchange(onEnd_, nullptr);
        Close();
        Run(onEnd, std::move(outcome));
    }

    void Close() {
        silence_.stop();
        awaiting_.reset();
        reply_->disconnect(this);
        // Deleting aborts it; doing so from inside one of its own signals is not safe.
        reply_->deleteLater();
    }

    QNetworkReply* reply_;
    HttpRequest request_;
    Callback<Result<QByteArray>> onEnd_;
    Callback<QUrl> onRedirect_;
    QTimer silence_;
    std::shared_ptr<void> awaiting_ = FrameLoop::Current().AwaitOutside();
};

int PortOf(const QUrl& url) {
    const bool secure = url.scheme() == "https" || url.scheme() == "wss";
    return url.port(secure ? 443 : 80);
}

bool SameHost(const QUrl& one, const QUrl& other) {
    return one.host().compare(other.host(), Qt::CaseInsensitive) == 0 && PortOf(one) == PortOf(other);
}

} // namespace

/// A GET for an address that someone else chose. Each address on the way, redirects included, is asked
/// only of a public host, and on the address that was judged, so that a name cannot turn private between
/// the look-up and the connection; or of one of our own servers.
class GuardedGet : public QObject {
public:
    GuardedGet(Http& http, const QObject* owner, HttpRequest request, Callback<Result<QByteArray>> onEnd)
        : http_(http), request_(std::move(request)), onEnd_(std::move(onEnd)) {
        connect(owner, &QObject::destroyed, this, [this] { Finish(); });
        lookUp_.setSingleShot(true);
        connect(&lookUp_, &QTimer::timeout, this,
                [this] { End(Error{"The host's name did not resolve in time"}); });
        Visit(QUrl(request_.address));
    }

private:
    void Visit(const QUrl& url) {
        if (!IsWebAddress(url))
            return End(Error{"Not an http or https address"});
        url_ = url;
        const auto ours = std::ranges::find_if(*request_.publicOrOneOf,
                                               [&](const QUrl& server) { return SameHost(server, url); });
        if (ours != request_.publicOrOneOf->end())
            return Fetch({});
        lookUp_.start(Saturate<int>(http_.InactivitySeconds() * 1000));
        QHostInfo::lookupHost(url.host(), this, [this](const QHostInfo& found) { Resolved(found); });
    }

    void Resolved(const QHostInfo& found) {
        lookUp_.stop();
        const QList<QHostAddress> addresses = found.addresses();
        if (addresses.isEmpty())
            return End(Error{"The host's name does not resolve: " + found.errorString()});
        if (!std::ranges::all_of(addresses, IsPublicAddress))
            return End(Error{"The host is not on the public internet"});
        Fetch(addresses.front());
    }

    void Fetch(const std::optional<QHostAddress>& pinned) {
        QUrl target = url_;
        QNetworkRequest get;
        if (pinned) {
            target.setHost(pinned->toString());
            get.setRawHeader("Host", url_.authority(QUrl::RemoveUserInfo | QUrl::FullyEncoded).toUtf8());
            get.setPeerVerifyName(url_.host());
            // One connection per request, so that the header names the host that the address was judged for.
            get.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        }
        get.setUrl(target);
        get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        new Transfer(
            http_.Network().get(get), this, request_, http_.InactivitySeconds(),
            [this](Result<QByteArray> outcome) { End(std::move(outcome)); },
            [this](const QUrl& next) {
                if (redirectsLeft_-- <= 0)
                    return End(Error{"Too many redirects"});
                Visit(url_.resolved(next));
            });
    }

    void End(Result<QByteArray> outcome) {
        auto onEnd = std::exchange(onEnd_, nullptr);
        Finish();
        Run(onEnd, std::move(outcome));
    }

    void Finish() {
        onEnd_ = nullptr;
        lookUp_.stop();
        awaiting_.reset();
        deleteLater();
    }

    Http& http_;
    HttpRequest request_;
    Callback<Result<QByteArray>> onEnd_;
    QUrl url_;
    int redirectsLeft_ = MostRedirects;
    QTimer lookUp_;
    std::shared_ptr<void> awaiting_ = FrameLoop::Current().AwaitOutside();
};

Http::Http(double inactivitySeconds) : inactivitySeconds_(inactivitySeconds) {}

Http::~Http() = default;

void Http::Get(const QObject* owner, HttpRequest request, Callback<Result<QByteArray>> onEnd) {
    const QUrl url(request.address);
    if (!IsWebAddress(url)) {
        FrameLoop::Current().Post(owner, [onEnd] { Run(onEnd, Error{"Not an http or https address"}); });
        return;
    }
    if (request.publicOrOneOf) {
        new GuardedGet(*this, owner, std::move(request), std::move(onEnd));
        return;
    }
    QNetworkRequest get(url);
    // Credentials would follow a redirect wherever it leads, so each one is looked at first.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     request.authorization.isEmpty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                     : QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!request.authorization.isEmpty())
        get.setRawHeader("Authorization", request.authorization);
    get.setMaximumRedirectsAllowed(MostRedirects);
    new Transfer(Network().get(get), owner, std::move(request), inactivitySeconds_, std::move(onEnd));
}

QNetworkAccessManager& Http::Network() {
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

} // namespace fablewick
