/*
 * Runs coroutines that may await one another. A RunningRoutine owns the outermost and remembers
 * the innermost one that waits; a wait records there when to go on, and the frame loop resumes it.
 * A finished routine hands control straight back to its caller.
 */
#include "platform/loop/Routine.h"

#include "platform/loop/FrameLoop.h"

namespace fablewick {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    // With no caller, or once stopped, control falls back to RunningRoutine::Resume.
    return promise.caller && !promise.running->stopped ? promise.caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (frame_)
        frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // Shared down the chain, so that a wait at any depth finds the same record.
    frame_.promise().running = caller.promise().running;
    frame_.promise().caller = caller;
    return caller.promise().running->stopped ? std::coroutine_handle<>(std::noop_coroutine()) : frame_;
}

void Wait::await_suspend(Routine::Frame frame) const {
    const FrameLoop& loop = FrameLoop::Current();
    RunningRoutine& running = *frame.promise().running;
    running.innermost = frame;
    running.wakeTime = loop.Time() + seconds;
    running.suspendedInFrame = loop.FrameNumber();
    running.waitsForEndOfFrame = endOfFrame;
}

RunningRoutine::RunningRoutine(Routine routine)
    : root(std::make_unique<Routine>(std::move(routine))), innermost(root->frame_) {
    // The frame keeps this address, so the object must not move.
    root->frame_.promise().running = this;
}

void RunningRoutine::Resume() {
    executing = true;
    innermost.resume();
    executing = false;
    if (stopped || root->frame_.done())
        Stop();
}

void RunningRoutine::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it runs; Resume calls Stop again once it has
    // suspended.
    if (!executing)
        root.reset();
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock())
        routine->Stop();
}

} // namespace fablewick
