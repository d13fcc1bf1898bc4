#include "platform/loop/RunningTimer.h"

#include "platform/base/Numbers.h"
#include "platform/loop/FrameLoop.h"

namespace fablewick {

RunningTimer::RunningTimer(Action onTimeout) : onTimeout_(std::move(onTimeout)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &RunningTimer::Look);
}

void RunningTimer::Start(double seconds) {
    seconds_ = seconds;
    due_ = FrameLoop::Current().RunningTime() + seconds;
    Arm(seconds);
}

void RunningTimer::Look() {
    if (const double left = due_ - FrameLoop::Current().RunningTime(); left > 0.0005)
        return Arm(left);
    Run(onTimeout_);
}

// At least once a stretch, so that a long wait of its own is not taken for a stop.
void RunningTimer::Arm(double left) {
    timer_.start(Saturate<int>(std::ceil(std::clamp(left, 0.0, FrameLoop::LongestStretch) * 1000)));
}

} // namespace fablewick
