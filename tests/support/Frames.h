#pragma once

#include "tests/support/TestClock.h"

#include <functional>

namespace fablewick {

/// Runs the current frame loop on a test clock. It never sleeps, except that frames keep to real time
/// while a reply from outside is awaited.
class Frames {
public:
    static constexpr double FrameTime = 1.0 / 60;

    void Step(int frames = 1);
    /// Runs frames for that much frame time.
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when that much frame time passes first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    TestClock clock;
};

} // namespace fablewick
