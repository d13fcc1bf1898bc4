#include "tests/support/Frames.h"

#include "platform/loop/FrameLoop.h"

#include <QCoreApplication>

namespace fablewick {
namespace {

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
    for (double waited = 0; !condition(); waited += FrameTime) {
        if (waited >= seconds)
            return false;
        Step();
    }
    return true;
}

} // namespace fablewick
