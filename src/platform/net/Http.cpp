#include "platform/net/Http.h"

#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace fablewick {
namespace {

constexpr int MostRedirects = 8;

/// Watches one reply to its end, and dies with it.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, const QObject* owner, HttpRequest request, double inactivitySeconds,
             Callback<Result<QByteArray>> onEnd)
        : QObject(reply), reply_(reply), request_(std::move(request)), onEnd_(std::move(onEnd)) {
        silence_.setSingleShot(true);
        silence_.start(Saturate<int>(inactivitySeconds * 1000));
        connect(&silence_, &QTimer::timeout, this,
                [this] { End(Error{"The server did not answer in time"}); });
        connect(reply, &QNetworkReply::downloadProgress, this, &Transfer::Progress);
        connect(reply, &QNetworkReply::readyRead, this, [this] { silence_.start(); });
        connect(reply, &QNetworkReply::redirected, this, &Transfer::Redirect);
        connect(reply, &QNetworkReply::finished, this, [this] { End(Outcome()); });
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
    QTimer silence_;
    std::shared_ptr<void> awaiting_ = FrameLoop::Current().AwaitOutside();
};

} // namespace

Http::Http(double inactivitySeconds) : inactivitySeconds_(inactivitySeconds) {}

Http::~Http() = default;

void Http::Get(const QObject* owner, HttpRequest request, Callback<Result<QByteArray>> onEnd) {
    const QUrl url(request.address);
    if (!IsWebAddress(url)) {
        FrameLoop::Current().Post(owner, [onEnd] { Run(onEnd, Error{"Not an http or https address"}); });
        return;
    }
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest get(url);
    // Credentials would follow a redirect wherever it leads, so each one is looked at first.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     request.authorization.isEmpty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                     : QNetworkRequest::UserVerifiedRedirectPolicy);
    if (!request.authorization.isEmpty())
        get.setRawHeader("Authorization", request.authorization);
    get.setMaximumRedirectsAllowed(MostRedirects);
    new Transfer(network_->get(get), owner, std::move(request), inactivitySeconds_, std::move(onEnd));
}

} // namespace fablewick
