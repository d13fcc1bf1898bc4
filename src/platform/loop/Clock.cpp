/*
 * Reads the system clock and zone through Qt, asking the offset for the given moment, not for now.
 */
#include "platform/loop/Clock.h"

#include <QDateTime>

namespace fablewick {

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixMilliseconds(QDateTime::currentMSecsSinceEpoch());
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    return TimeSpan::FromSeconds(utc.ToQt().toLocalTime().offsetFromUtc());
}

} // namespace fablewick
