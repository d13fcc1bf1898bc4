/*
 * Drives animation callbacks from the frame loop, one call per frame, with Animate awaited in turn
 * for each step of a sequence.
 */
#include "core/widgets/AnimHelper.h"

#include "platform/loop/FrameLoop.h"

namespace fablewick::AnimHelper {

Routine Animate(float duration, Callback<float> perfomer) {
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += FrameLoop::Current().DeltaTime();
        // A duration of 0.1 with frames of 0.04 gives 0.4, 0.8, 1; a duration of zero gives 1 at
        // once, without dividing.
        progress = elapsed < duration ? elapsed / duration : 1;
        perfomer(progress);
        co_await NextFrame();
    }
}

Routine PlanAnimCombination(std::vector<RT_UIAnimComb> steps, Action onEnd) {
    for (const RT_UIAnimComb& step : steps) {
        if (step.Delay > 0)
            co_await Seconds(step.Delay);
        co_await Animate(step.Duration, step.Perfomer);
    }
    Run(onEnd);
}

} // namespace fablewick::AnimHelper
