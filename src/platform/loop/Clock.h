#pragma once

#include "platform/loop/DateTime.h"

namespace fablewick {

/// The device's clock and time zone.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;

    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffsetAt(utc); }
    DateTime ToUtc(DateTime local) const { return local - UtcOffsetAt(local - UtcOffsetAt(local)); }
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
};

} // namespace fablewick
