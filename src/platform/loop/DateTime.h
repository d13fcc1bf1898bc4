#pragma once

#include <QString>

#include <compare>
#include <cstdint>
#include <optional>

class QDateTime;

namespace fablewick {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    // The components, each with the sign of the whole.
    int Days() const { return int(Ticks / TicksPerDay); }
    int Hours() const { return int(Ticks / TicksPerHour % 24); }
    int Minutes() const { return int(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(Ticks / TicksPerSecond % 60); }

    double TotalSeconds() const { return double(Ticks) / TicksPerSecond; }
    double TotalHours() const { return double(Ticks) / TicksPerHour; }
    double TotalDays() const { return double(Ticks) / TicksPerDay; }

    TimeSpan operator-() const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// A reading of a calendar and clock, in ticks since the first day of year 1.
/// It carries no zone: whoever holds it knows whether it is UTC or local. Arithmetic saturates.
struct DateTime {
    std::int64_t Ticks = 0;

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads ISO 8601. A zone at the end is ignored.
    static std::optional<DateTime> FromIso(const QString& text);
    /// Reads a text of the given QDateTime pattern, such as "dd.MM.yyyy HH:mm".
    static std::optional<DateTime> Parse(const QString& text, const QString& pattern);

    std::int64_t UnixMilliseconds() const;
    std::int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
    /// Midnight at the start of the day.
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks}; }
    TimeSpan TimeOfDay() const { return {Ticks % TicksPerDay}; }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const { return int((Ticks / TicksPerDay + 1) % 7); }

    /// The same reading, marked as UTC, for Qt's calendar functions.
    QDateTime ToQt() const;
    /// "2021-03-05T14:30:00.0000000", which FromIso reads back exactly.
    QString ToIso() const;
    QString ToString(const QString& pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const;
    auto operator<=>(const DateTime&) const = default;
};

} // namespace fablewick
