#pragma once

#include "platform/loop/Random.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {

/// A player who taps, drags, goes back and changes the clock at random.
class Wanderer {
public:
    Wanderer(Journey& journey, int seed) : journey_(journey), random_(quint32(seed)) {}

    /// Ends early, with a failure, when a balance falls below zero or no button comes within reach.
    void Walk(int steps);
    /// Lets the replies under way arrive, so that a slow machine walks the same way as a fast one.
    void AwaitReplies();

private:
    void TakeStep();
    void TapAControl();
    void ReadAWhile();
    void Drag();
    QPointF AnyPoint();

    Journey& journey_;
    Random random_;
};

} // namespace fablewick
