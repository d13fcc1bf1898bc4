#pragma once

#include "platform/base/Callback.h"

#include <QTimer>

namespace fablewick {

/// A single-shot timer on the frame loop's running time: what passes while the program does not run (a
/// phone that pauses it, a stopped process) brings it no nearer. It is for deadlines and time-outs.
class RunningTimer : public QObject {
public:
    explicit RunningTimer(Action onTimeout);

    void Start(double seconds);
    /// Again with the seconds of the last start.
    void Start() { Start(seconds_); }
    void Stop() { timer_.stop(); }
    bool IsActive() const { return timer_.isActive(); }

private:
    void Look();
    void Arm(double left);

    Action onTimeout_;
    QTimer timer_;
    double seconds_ = 0;
    double due_ = 0;
};

} // namespace fablewick
