/*
 * Converts between ticks counted from year 1, Unix time, calendar parts and text. Parts and parsed
 * text go through FromParts, which refuses dates and times that do not exist, then through Unix
 * milliseconds to ticks. Sums that overflow stop at the ends of the 64-bit range instead of
 * wrapping.
 */
#include "platform/loop/DateTime.h"

#include "platform/base/Numbers.h"

#include <QDateTime>
#include <QRegularExpression>

namespace fablewick {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr int FractionDigits = 7;

std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Only operands of one sign can overflow, so the sign of b tells which end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? Limits::max() : Limits::min();
    return sum;
}

DateTime FromUnix(std::int64_t count, std::int64_t ticksEach) {
    // Bounds the count so that the product fits: for milliseconds, 10'000 ticks each, at most
    // 922'337'203'685'477.
    const std::int64_t most = Limits::max() / ticksEach;
    return {Add(UnixEpochTicks, std::clamp(count, -most, most) * ticksEach)};
}

std::optional<DateTime> FromParts(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime::FromUnixMilliseconds(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch());
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {Saturate<std::int64_t>(std::round(seconds * TicksPerSecond))};
}

TimeSpan TimeSpan::operator-() const {
    // The least value has no positive counterpart in 64 bits.
    return {Ticks == Limits::min() ? Limits::max() : -Ticks};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnix(milliseconds, TicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnix(seconds, TicksPerSecond);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return FromParts({year, month, day}, {hour, minute, second}).value_or(DateTime{});
}

std::optional<DateTime> DateTime::FromIso(const QString& text) {
    static const QRegularExpression form(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?(?:Z|[+-]\d\d:?\d\d)?)?$)");
    const auto match = form.match(text);
    const auto part = [&](int n) { return match.captured(n).toInt(); };
    // Groups that did not match read as 0, so a bare date means midnight; a text that fails the
    // form gives month 0, which is refused.
    auto result = FromParts({part(1), part(2), part(3)}, {part(4), part(5), part(6)});
    // Seven digits are whole ticks: ".5" becomes 5000000, half a second, and further digits are
    // cut off.
    if (result)
        result->Ticks += match.captured(7).leftJustified(FractionDigits, u'0', true).toInt();
    return result;
}

std::optional<DateTime> DateTime::Parse(const QString& text, const QString& pattern) {
    // Read as UTC, or an hour that the machine's own zone skips would be refused.
    const QDateTime read = QDateTime::fromString(text + " Z", pattern + " t");
    return FromParts(read.date(), read.time());
}

std::int64_t DateTime::UnixMilliseconds() const {
    // Divided before subtracting, so that times between year 1 and 1970 round down too: one tick
    // before the epoch gives -1, not 0.
    return Ticks / TicksPerMillisecond - UnixEpochTicks / TicksPerMillisecond;
}

QDateTime DateTime::ToQt() const {
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Qt::UTC);
}

QString DateTime::ToIso() const {
    return ToString("yyyy-MM-dd'T'HH:mm:ss.") +
           QString::number(Ticks % TicksPerSecond).rightJustified(FractionDigits, u'0');
}

QString DateTime::ToString(const QString& pattern) const {
    return ToQt().toString(pattern);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {Add(Ticks, span.Ticks)};
}

TimeSpan DateTime::operator-(DateTime other) const {
    return {Add(Ticks, (-TimeSpan{other.Ticks}).Ticks)};
}

} // namespace fablewick
