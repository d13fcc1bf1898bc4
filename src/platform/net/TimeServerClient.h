#pragma once

#include "platform/base/Callback.h"

namespace fablewick {

/// Asks one time server what the time is.
class TimeServerClient {
public:
    static constexpr double NoReply = -1;

    virtual ~TimeServerClient() = default;

    /// The server is "host" or "host:port". Answers once, on a later turn of the loop, with milliseconds
    /// since 1900-01-01 UTC or with NoReply; not at all when the owner dies first.
    virtual void Ask(const QObject* owner, const QString& server, Callback<double> onReply) = 0;
};

} // namespace fablewick
