#include "tests/support/Frames.h"

#include "platform/loop/FrameLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace fablewick {
namespace {

// Only a guard against a hang, so long enough for a machine whose every core is busy with something else.
constexpr int LeastRealPatienceMs = 20'000;

void DeliverEvents(const FrameLoop& loop) {
    QCoreApplication::processEvents();
    if (loop.IsAwaitingOutside()) {
        QTimer frameOver;
        frameOver.setSingleShot(true);
        frameOver.start(int(Frames::FrameTime * 1000));
        while (loop.IsAwaitingOutside() && frameOver.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void Frames::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        DeliverEvents(FrameLoop::Current());
        clock.Advance(TimeSpan::FromSeconds(FrameTime));
        FrameLoop::Current().Tick(FrameTime);
    }
}

void Frames::Wait(double seconds) {
    Step(int(std::ceil(seconds / FrameTime - 1e-6)));
}

bool Frames::RunUntil(const std::function<bool()>& condition, double seconds) {
    // A reply that nobody holds the clock for needs real time, however few frames that is.
    const QDeadlineTimer realTime(LeastRealPatienceMs);
    for (double waited = 0; !condition(); waited += FrameTime) {
        if (waited >= seconds && realTime.hasExpired())
            return false;
        const auto slowDown = waited >= seconds ? FrameLoop::Current().AwaitOutside() : nullptr;
        Step();
    }
    return true;
}

} // namespace fablewick
