#pragma once

#include "platform/base/Result.h"
#include "platform/loop/Component.h"

namespace fablewick {

class Http;

/// Asks the HTTP time service, for networks that let no time server through.
struct ServerTimeRequest {
    /// Answers with milliseconds since 1900.
    static void StartAsync(Component& host, Http& http, const QString& address, Callback<std::int64_t> onTime,
                           Callback<QString> onError);
    static Result<std::int64_t> ParseReply(const QByteArray& body);
};

} // namespace fablewick
