/*
 * Ties a component's life to the frame loop, which must exist first. The component queues itself
 * there to be started. The loop keeps and resumes its routines, while the handles held here stop
 * them when it goes.
 */
#include "platform/loop/Component.h"

#include "platform/loop/FrameLoop.h"

namespace fablewick {
namespace {

Routine Delayed(double seconds, Action action) {
    co_await Seconds(seconds);
    Run(action);
}

} // namespace

Component::Component() : Component(true) {}

Component::Component(bool enabled) : enabled_(enabled) {
    if (enabled_)
        FrameLoop::Current().starting_.emplace_back(this);
}

Component::~Component() {
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines_.emplace_back(running);
    FrameLoop::Current().routines_.push_back(running);
    // Only now, with both lists holding it, so that StopAllRoutines called from within finds it.
    running->Resume();
    return RoutineHandle(running);
}

RoutineHandle Component::After(double seconds, Action action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    for (RoutineHandle& handle : std::exchange(routines_, {}))
        handle.Stop();
}

void Component::Update(float) {
    // Not overridden, so the loop need not ask again.
    updates_ = false;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled)
        return;
    // The loop drops a component that is disabled when its turn to start comes, so it must queue
    // again.
    if (enabled && !started_)
        FrameLoop::Current().starting_.emplace_back(this);
    enabled ? OnEnable() : OnDisable();
}

} // namespace fablewick
