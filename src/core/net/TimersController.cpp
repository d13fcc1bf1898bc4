/*
 * Gets network time and tests the connection, both by asking the time servers one after another. A
 * time fetch goes from AskForTime, if need be through AskTimeService, to Deliver, which stores the
 * device clock's offset and answers the waiting handlers. The connection probe runs apart from it,
 * with its own handlers, timer and request owner, so either can run or end without the other.
 */
#include "core/net/TimersController.h"

#include "core/log/OwnDebug.h"
#include "core/net/ServerTimeRequest.h"
#include "platform/base/Numbers.h"
#include "platform/loop/Clock.h"
#include "platform/net/TimeServerClient.h"

namespace fablewick {

namespace {

constexpr double ProbeSeconds = 4;
constexpr TimeSpan LongestSpan{1000 * TicksPerDay};

} // namespace

TimersController::TimersController(const Clock& clock, TimeServerClient& client, QStringList servers,
                                   Http& http, QString timeService)
    : clock_(clock), client_(client), NTPServers(std::move(servers)), http_(http),
      timeService_(std::move(timeService)) {}

DateTime TimersController::ConvertNTPTimeToUTC_DT(std::int64_t millisecondsSince1900) {
    // Clamping before the multiplication keeps it from overflowing. For scale, 3,155,673,600,000
    // milliseconds is the start of 2000.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    return DateTime::FromCivil(1900, 1, 1) +
           TimeSpan{std::clamp(millisecondsSince1900, -most, most) * TicksPerMillisecond};
}

void TimersController::GetRealUTCTime(Callback<std::int64_t> handler) {
    NeedUTCTimeHandlers.push_back(std::move(handler));
    // A size of 1 means that no fetch was running. Empty handlers are queued too, since the list
    // itself marks the running fetch.
    if (NeedUTCTimeHandlers.size() == 1)
        AskForTime(0);
}

void TimersController::AskForTime(int NTPCounter) {
    if (NTPCounter >= NTPServers.size())
        return AskTimeService();
    client_.Ask(this, NTPServers[NTPCounter], [this, NTPCounter](double reply) {
        if (reply == TimeServerClient::NoReply)
            return AskForTime(NTPCounter + 1);
        OwnDebug::Log("got time from ntp");
        const DateTime time = ConvertNTPTimeToUTC_DT(Saturate<std::int64_t>(reply));
        // An answer from before 2000 cannot be the present, and sends the fetch straight to the
        // HTTP service, not to the next server.
        time >= DateTime::FromCivil(2000, 1, 1) ? Deliver(time.Ticks) : AskTimeService();
    });
}

void TimersController::AskTimeService() {
    const auto onTime = [this](std::int64_t milliseconds) {
        OwnDebug::Log("got time from server");
        Deliver(ConvertNTPTimeToUTC_DT(milliseconds).Ticks);
    };
    ServerTimeRequest::StartAsync(*this, http_, timeService_, onTime, [this](const QString& error) {
        OwnDebug::LogWarning("No network time: " + error);
        Deliver(NoTime);
    });
}

void TimersController::Deliver(std::int64_t ticks) {
    // Set before the handlers run, so they can already use GetLocalDiffInSeconds. A failed fetch
    // keeps the earlier offset.
    if (ticks != NoTime)
        UTC_LocalServer_Offset = clock_.UtcNow() - DateTime{ticks};
    // A handler may ask again; it then joins this delivery.
    for (std::size_t i = 0; i < NeedUTCTimeHandlers.size(); ++i)
        RunOnce(NeedUTCTimeHandlers[i], ticks);
    // Only now can a new request start another fetch.
    NeedUTCTimeHandlers.clear();
}

void TimersController::GetFinalTime(int seconds, Callback<std::int64_t> handler) {
    GetRealUTCTime([seconds, handler = std::move(handler)](std::int64_t now) {
        // NoTime is passed on unchanged; with seconds added it would look like a real moment.
        handler(now == NoTime ? NoTime : now + seconds * TicksPerSecond);
    });
}

void TimersController::GetRealDiffInSeconds(std::int64_t ticks, Callback<bool, int> handler,
                                            bool withTimeZone, bool withNegative) {
    GetRealUTCTime([=, this](std::int64_t now) {
        if (now == NoTime)
            return handler(false, 0);
        const auto seconds = SecondsOf(DateTime{ticks} - DateTime{now}, withTimeZone, withNegative);
        handler(seconds.has_value(), seconds.value_or(0));
    });
}

int TimersController::GetLocalDiffInSeconds(std::int64_t ticks, bool withTimeZone, bool withNegative) const {
    // If the device shows 12:05 at network time 12:00, the offset is 5 minutes, and a moment at
    // 12:10 gives 12:10 + 0:05 - 12:05, the true 10 minutes.
    return SecondsOf(DateTime{ticks} + UTC_LocalServer_Offset - clock_.UtcNow(), withTimeZone, withNegative)
        .value_or(0);
}

std::optional<int> TimersController::SecondsOf(TimeSpan span, bool withTimeZone, bool withNegative) const {
    if (span > LongestSpan)
        return std::nullopt;
    int seconds = RoundToInt(span.TotalSeconds());
    // At UTC+3 this takes off 10,800 seconds: 20,000 becomes 9,200, and 5,000 becomes -5,800,
    // which the last step raises to 0 unless negatives are wanted.
    if (withTimeZone)
        seconds = SaturatingAdd(seconds, -RoundToInt(clock_.UtcOffsetAt(clock_.UtcNow()).TotalSeconds()));
    return withNegative ? seconds : std::max(seconds, 0);
}

void TimersController::CheckInternet(Callback<bool> handler) {
    CheckInternetHandler.push_back(std::move(handler));
    if (probe_)
        return;
    probe_ = std::make_unique<QObject>();
    // One limit for all servers together. It starts before Probe, which ends at once when the
    // server list is empty and must find the timer there to stop.
    CheckInternetTimer = After(ProbeSeconds, [this] { EndProbe(false); });
    Probe(0);
}

void TimersController::Probe(int INTPCounter) {
    if (INTPCounter >= NTPServers.size())
        return EndProbe(false);
    client_.Ask(probe_.get(), NTPServers[INTPCounter], [this, INTPCounter](double reply) {
        // Any reply proves the connection; its time is not looked at.
        reply == TimeServerClient::NoReply ? Probe(INTPCounter + 1) : EndProbe(true);
    });
}

void TimersController::EndProbe(bool connected) {
    // A timer left running would cut short the next probe. Timer, probe and list are all reset
    // before the handlers run, so one that asks again starts afresh.
    CheckInternetTimer.Stop();
    probe_.reset();
    for (const auto& handler : std::exchange(CheckInternetHandler, {}))
        Run(handler, connected);
}

} // namespace fablewick
