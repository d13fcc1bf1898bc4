#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Result.h"

#include <QByteArray>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace fablewick {

struct HttpRequest {
    QString address;
    /// Told how much of the body has arrived, from 0 to 1, when the server gives its length.
    Callback<float> onProgress;
    qint64 maximumBytes = qint64(256) << 20;
    /// The Authorization header, if any. It goes to the address's own host alone: a redirect to another
    /// ends the request.
    QByteArray authorization;
    /// For an address that someone else chose. It is fetched only from a public host, judged on every
    /// address that its name resolves to and at every redirect, and from the hosts and ports of these.
    std::optional<QList<QUrl>> publicOrOneOf;
};

/// GET over http and https. Every request ends, on a later turn of the loop: in the body of a 2xx
/// reply, or in an error, of which silence for longer than the inactivity limit is one.
class Http {
public:
    explicit Http(double inactivitySeconds);
    ~Http();

    /// The request is dropped, without a call, when its owner dies first.
    void Get(const QObject* owner, HttpRequest request, Callback<Result<QByteArray>> onEnd);

    double InactivitySeconds() const { return inactivitySeconds_; }

private:
    friend class GuardedGet;
    QNetworkAccessManager& Network();

    double inactivitySeconds_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace fablewick
