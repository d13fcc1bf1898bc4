#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace fablewick {

struct RunningRoutine;

/// A step-wise routine: a coroutine that waits for frames or seconds of the frame loop.
///
///     Routine Toast::Blink() {
///         co_await Seconds(0.3);
///         co_await FadeOut();   // another routine
///     }
///
/// It does nothing until Component::StartRoutine runs it. Write routines as functions that take their
/// arguments by value; a lambda's captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a suspended routine waits for.
struct Wait : std::suspend_always {
    double seconds = 0;
    bool endOfFrame = false;

    void await_suspend(Routine::Frame frame) const;
};

/// Resumes in the first later frame in which that much frame time has passed.
inline Wait Seconds(double seconds) {
    return {{}, seconds};
}

inline Wait NextFrame() {
    return {};
}

/// Resumes once this frame's updates have run and its layout is settled.
inline Wait EndOfFrame() {
    return {{}, 0, true};
}

/// A started routine, as the frame loop sees it.
struct RunningRoutine {
    explicit RunningRoutine(Routine routine);

    void Resume();
    /// Safe from inside the routine: it then ends at its next wait.
    void Stop();

    std::unique_ptr<Routine> root; ///< Empty once the routine is over.
    std::coroutine_handle<> innermost;
    double wakeTime = 0;
    std::uint64_t suspendedInFrame = 0;
    bool waitsForEndOfFrame = false;
    bool executing = false;
    bool stopped = false;
};

/// Lets the owner stop a routine early. An empty or outdated handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

} // namespace fablewick
