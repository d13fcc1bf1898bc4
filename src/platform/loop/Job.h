#pragma once

#include "platform/loop/Routine.h"

#include <atomic>
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace fablewick {

namespace detail {

struct JobState {
    std::stop_source stop;
    std::atomic<bool> over = false;
    /// Keeps a test clock to the real one while the work goes on.
    std::shared_ptr<void> outsideWait;
};

/// Runs the work on one of the current frame loop's worker threads, and marks the state over after it.
void StartJob(const std::shared_ptr<JobState>& state, std::function<void()> work);
Routine AwaitJob(std::shared_ptr<const JobState> state);

} // namespace detail

/// Heavy, pure work (inflating, parsing, converting) done on one of the frame loop's worker threads from the
/// moment the job is made, so that no frame waits for it:
///
///     Job<Result<Flow>> reading([stream](const std::stop_token& stop) { return ReadFlow(*stream, stop); });
///     co_await reading.Over();
///     const Result<Flow> flow = reading.Take();
///
/// The work owns all that it touches: it holds its inputs, which nothing else uses meanwhile, and gives its
/// output back. It looks at the stop token between pieces, which says that nobody waits for it any more:
/// the job was destroyed, as it is with the routine that waits for it and with the frame loop. What it gave
/// then goes on the worker thread. Logging, callbacks and all else that touches the application follow Over,
/// on the main thread.
template <class T>
class Job {
public:
    template <class Work>
    requires std::is_invocable_r_v<T, Work, const std::stop_token&>
    explicit Job(Work work) : state_(std::make_shared<State>()) {
        detail::StartJob(state_, [state = state_, work = std::move(work)] {
            if (!state->stop.stop_requested())
                state->result.emplace(work(state->stop.get_token()));
        });
    }
    Job(Job&&) noexcept = default;
    Job& operator=(Job&&) = delete;
    ~Job() {
        if (state_)
            state_->stop.request_stop();
    }

    /// Waits frame by frame until the work is over.
    Routine Over() const { return detail::AwaitJob(state_); }
    bool IsOver() const { return state_->over.load(std::memory_order_acquire); }
    /// Once it is over: what the work gave.
    T Take() {
        assert(IsOver() && state_->result);
        return std::move(*state_->result);
    }

private:
    struct State : detail::JobState {
        std::optional<T> result;
    };
    std::shared_ptr<State> state_;
};

} // namespace fablewick
