/*
 * Fetches the time over HTTP and converts it from seconds since 1970 to milliseconds since 1900,
 * the unit that TimersController also gets from time servers.
 */
#include "core/net/ServerTimeRequest.h"

#include "core/net/LimitedGet.h"
#include "platform/base/Numbers.h"
#include "platform/json/Json.h"

namespace fablewick {

namespace {

constexpr double TimeLimit = 10;
constexpr std::int64_t MillisecondsFrom1900To1970 = 2'208'988'800'000;

struct JSON_ServerTime {
    /// Seconds since 1970. As a float it is exact to about two minutes.
    float time = 0;
};
BOOST_DESCRIBE_STRUCT(JSON_ServerTime, (), (time))

} // namespace

void ServerTimeRequest::StartAsync(Component& host, Http& http, const QString& address,
                                   Callback<std::int64_t> onTime, Callback<QString> onError) {
    host.StartRoutine(GetWithin(TimeLimit, http, address, [=](const Result<QByteArray>& body) {
        const auto time = body ? ParseReply(*body) : body.Failure();
        time ? onTime(*time) : onError(time.Message());
    }));
}

Result<std::int64_t> ServerTimeRequest::ParseReply(const QByteArray& body) {
    // Unreadable JSON or a missing field leaves 0, which the year 2000 bound below turns into the
    // error.
    const float seconds = Json::Read<JSON_ServerTime>(body).ValueOr({}).time;
    const auto secondsAt = [](int year) { return double(DateTime::FromCivil(year, 1, 1).UnixSeconds()); };
    if (seconds < secondsAt(2000) || seconds >= secondsAt(9999))
        return Error{"parse error"};
    // Second 1,600,000,000 gives about 3,808,988,800,000. The offset is added as an integer, after
    // the conversion, so it brings no further rounding.
    return Saturate<std::int64_t>(seconds * 1000) + MillisecondsFrom1900To1970;
}

} // namespace fablewick
