#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Result.h"

#include <QByteArray>
#include <QUrl>

#include <optional>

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
    /// What the whole transfer may take before its bytes are counted (Http::TransferSeconds unless set).
    std::optional<double> seconds;
};

/// GET over http and https, on the main loop. Every request ends, on a later turn of the loop: in the body
/// of a 2xx reply, or in an error. Silence for longer than the inactivity limit is one; so is a transfer
/// that has not ended by its deadline, and a head longer than LongestHead. It ends with its connection
/// closed.
class Http {
public:
    /// A whole transfer may take its seconds, and one more for every LeastBytesPerSecond that arrives, so
    /// that a slow link brings a large package while a server that trickles is given up on.
    static constexpr double LeastBytesPerSecond = 32 << 10;
    /// The status line and the header fields together.
    static constexpr qint64 LongestHead = 64 << 10;

    explicit Http(double inactivitySeconds, double transferSeconds = 30);

    /// The request is dropped, without a call, when its owner dies first.
    void Get(const QObject* owner, HttpRequest request, Callback<Result<QByteArray>> onEnd);

    double InactivitySeconds() const { return inactivitySeconds_; }
    double TransferSeconds() const { return transferSeconds_; }

private:
    double inactivitySeconds_;
    double transferSeconds_;
};

} // namespace fablewick
