#pragma once

#include "platform/loop/Clock.h"

namespace fablewick {

/// A clock that moves only when told. It starts at the real time, because the sample catalogue's dates
/// are relative to the day on which it was packed.
class TestClock : public Clock {
public:
    DateTime UtcNow() const override { return now; }
    TimeSpan UtcOffsetAt(DateTime) const override { return offset; }

    void Advance(TimeSpan span) { now = now + span; }

    DateTime now = SystemClock().UtcNow();
    TimeSpan offset = TimeSpan::FromHours(3);
};

} // namespace fablewick
