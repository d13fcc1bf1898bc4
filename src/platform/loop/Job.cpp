#include "platform/loop/Job.h"

#include "platform/loop/FrameLoop.h"

namespace fablewick::detail {

void StartJob(const std::shared_ptr<JobState>& state, std::function<void()> work) {
    FrameLoop& loop = FrameLoop::Current();
    state->outsideWait = loop.AwaitOutside();
    loop.RunOnWorker([state, work = std::move(work)] {
        work();
        state->over.store(true, std::memory_order_release);
        // Only once it is over, so that the frame which the end of the wait lets run finds it so.
        state->outsideWait.reset();
    });
}

Routine AwaitJob(std::shared_ptr<const JobState> state) {
    while (!state->over.load(std::memory_order_acquire))
        co_await NextFrame();
}

} // namespace fablewick::detail
