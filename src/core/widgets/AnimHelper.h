#pragma once

#include "platform/base/Callback.h"
#include "platform/loop/Routine.h"

#include <vector>

namespace fablewick {

/// One step of an animation.
struct RT_UIAnimComb {
    RT_UIAnimComb(Callback<float> perfomer, float delay, float duration)
        : Perfomer(std::move(perfomer)), Duration(duration), Delay(delay) {}

    /// Called once a frame with the progress: never with 0, and last with exactly 1.
    Callback<float> Perfomer;
    float Duration;
    float Delay;
};

namespace AnimHelper {

/// Plays the steps one after another. The end action runs a frame after the last call, unless stopped.
Routine PlanAnimCombination(std::vector<RT_UIAnimComb> steps, Action onEnd = {});

/// One step, to be awaited inside a routine.
Routine Animate(float duration, Callback<float> perfomer);

} // namespace AnimHelper

namespace Ease {

constexpr float InCubic(float t) {
    return t * t * t;
}

constexpr float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}

} // namespace Ease
} // namespace fablewick
