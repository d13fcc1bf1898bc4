#pragma once

#include "platform/loop/Component.h"
#include "platform/loop/DateTime.h"
#include <QStringList>

namespace fablewick {

class Clock;
class Http;
class TimeServerClient;

/// Network time, for the timers that must not follow the device's clock. Times are UTC ticks.
class TimersController : public Component {
public:
    static constexpr std::int64_t NoTime = -1;

    /// The time servers are asked in order, and the HTTP time service after them.
    TimersController(const Clock& clock, TimeServerClient& client, QStringList servers, Http& http,
                     QString timeService);

    /// One fetch serves everybody who asks while it runs. The handler gets NoTime when it fails.
    void GetRealUTCTime(Callback<std::int64_t> handler);
    /// The moment that many seconds after network now, or NoTime.
    void GetFinalTime(int seconds, Callback<std::int64_t> handler);
    /// The seconds from network now to the moment; false without network time or beyond 1000 days.
    void GetRealDiffInSeconds(std::int64_t ticks, Callback<bool, int> handler, bool withTimeZone = false,
                              bool withNegative = false);
    /// The same at once, by the device's clock as corrected at the last fetch; 0 beyond 1000 days.
    int GetLocalDiffInSeconds(std::int64_t ticks, bool withTimeZone = false, bool withNegative = false) const;
    /// Fetches the time only to learn how far off the device's clock is.
    void GetLocalServerUTCOffset() { GetRealUTCTime({}); }

    /// Whether any time server answers within a few seconds. Overlapping calls share one probe.
    void CheckInternet(Callback<bool> handler);

    static DateTime ConvertNTPTimeToUTC_DT(std::int64_t millisecondsSince1900);

private:
    void AskForTime(int NTPCounter);
    void AskTimeService();
    void Deliver(std::int64_t ticks);
    std::optional<int> SecondsOf(TimeSpan span, bool withTimeZone, bool withNegative) const;
    void Probe(int INTPCounter);
    void EndProbe(bool connected);

    const Clock& clock_;
    TimeServerClient& client_;
    const QStringList NTPServers;
    Http& http_;
    const QString timeService_;

    /// Not empty while a fetch runs.
    std::vector<Callback<std::int64_t>> NeedUTCTimeHandlers;
    /// The device's clock minus network time.
    TimeSpan UTC_LocalServer_Offset;

    std::vector<Callback<bool>> CheckInternetHandler;
    RoutineHandle CheckInternetTimer;
    /// Owns the running probe's request, which so ends with the probe.
    std::unique_ptr<QObject> probe_;
};

} // namespace fablewick
