/*
 * Checks how routines, callbacks, times and jobs behave under the frame loop. Most tests move the
 * loop on by hand with Step or Wait and compare counters that the routines change. A job runs its
 * function on a worker thread, while the routine that started it waits for Over and then takes the
 * result on the main thread. Ownership runs through it all: a routine, timer or posted action ends
 * with its owner, and a job is told to stop when its routine goes.
 */
#include "platform/loop/Component.h"
#include "platform/loop/Job.h"
#include "tests/support/SceneTest.h"

#include <QCoreApplication>

#include <future>
#include <limits>
#include <thread>

namespace fablewick {
namespace {

using Routines = LoopTest;

// Counts before it first waits, so one step is taken at the start. It refers to the caller's
// counter, which must outlive the routine.
Routine Count(int& steps, int limit) {
    while (++steps < limit)
        co_await NextFrame();
}

Routine CountTwice(int& steps) {
    co_await Count(steps, 2);
    co_await Seconds(1);
    co_await Count(steps, 4);
}

Routine DoThenCount(Action action, int& steps) {
    // Puts the action into a later frame, when StartRoutine has returned and the caller has its
    // handle to stop.
    co_await NextFrame();
    action();
    co_await Count(steps, 100);
}

TEST_F(Routines, RunAtOnceThenByFramesSecondsAndNestedRoutines) {
    Component owner;
    int steps = 0;
    const RoutineHandle handle = owner.StartRoutine(CountTwice(steps));
    EXPECT_EQ(steps, 1);
    // The first of these frames takes the count to 2 and begins the wait of one second, which
    // still runs after the last. The next frame ends it and enters the second count at once,
    // giving 3; one more gives 4 and the end.
    Step(60);
    EXPECT_EQ(steps, 2);
    Step();
    EXPECT_EQ(steps, 3);
    Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, EndWithTheirOwnerEvenFromInside) {
    int steps = 0;
    auto owner = std::make_unique<Component>();
    // The action destroys the owner of the routine that is running it. The nested count must then
    // not even begin, or steps would be 1.
    owner->StartRoutine(DoThenCount([&] { owner.reset(); }, steps));
    owner->After(0.1, [&] { steps = 100; });

    Component other;
    RoutineHandle self;
    self = other.StartRoutine(DoThenCount([&] { self.Stop(); }, steps));
    Wait(1);
    EXPECT_EQ(steps, 0);
}

TEST_F(Routines, CallbacksAreDroppedWithTheirOwner) {
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    const Callback<int> bound = Bind(owner.get(), [&](int amount) { calls += amount; });
    bound(1);
    // Waits for the next frame, by which time its owner is gone; only the first direct call
    // counts.
    loop.Post(owner.get(), [&] { ++calls; });
    owner.reset();
    bound(1);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST(DateTimes, KeepTicksThroughIsoTextAndSaturate) {
    // A tick is 100 nanoseconds, so 1,234,567 of them are the seven decimals of the text.
    const DateTime moment = DateTime::FromCivil(2021, 3, 5, 14, 30) + TimeSpan{1'234'567};
    EXPECT_EQ(moment.ToIso(), "2021-03-05T14:30:00.1234567");
    // The offset is accepted but not applied: the hour stays 14.
    EXPECT_EQ(DateTime::FromIso(moment.ToIso() + "+03:00"), moment);
    EXPECT_EQ(moment.DayOfWeek(), 5);
    EXPECT_EQ(DateTime::Parse("05.03.2021 00:00", "dd.MM.yyyy HH:mm"), moment.Date());
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks, 621'355'968'000'000'000);
    for (const char* text : {"", "soon", "2021-02-30", "2021-03-05T25:00"})
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    // The true difference is 5 more than 64 bits can hold, so it stops at the largest value.
    EXPECT_EQ((DateTime{INT64_MAX} - DateTime{-5}).Ticks, INT64_MAX);
}

Routine Pause(double seconds) {
    co_await Seconds(seconds);
}

TEST_F(Routines, WithNothingDrawnOrTouchedFramesComeOnlyAsOftenAsSomethingIsDue) {
    Component owner;
    EXPECT_EQ(loop.NextFrameIn(), 0) << "a component to start";
    Step();
    EXPECT_DOUBLE_EQ(loop.NextFrameIn(), FrameLoop::IdleSeconds) << "nothing to do";

    RoutineHandle soon = owner.StartRoutine(Pause(0.05));
    const RoutineHandle later = owner.StartRoutine(Pause(5));
    EXPECT_NEAR(loop.NextFrameIn(), 0.05, 1e-9) << "the routine that falls due first";
    soon.Stop();
    Step();
    // The routine that pauses for five seconds is still waiting, but the idle interval is shorter
    // and sets the bound.
    EXPECT_DOUBLE_EQ(loop.NextFrameIn(), FrameLoop::IdleSeconds) << "a stopped routine";

    int steps = 0;
    const RoutineHandle everyFrame = owner.StartRoutine(Count(steps, 3));
    EXPECT_EQ(loop.NextFrameIn(), 0) << "a routine that waits for the next frame";
    // Lets the counting routine finish, so that the posted action alone can ask for a frame.
    Step(3);
    loop.Post(&owner, [] {});
    EXPECT_EQ(loop.NextFrameIn(), 0) << "a posted action";
    Step();
    {
        // Counts as a wait for something outside for as long as this object lives, here to the end
        // of the block.
        const auto awaiting = loop.AwaitOutside();
        EXPECT_EQ(loop.NextFrameIn(), 0) << "a reply from outside";
    }
    loop.KeepAwake();
    EXPECT_EQ(loop.NextFrameIn(), 0) << "something drawn or touched";
}

using Jobs = LoopTest;

Routine Await(Job<int>& job, std::optional<int>& result) {
    co_await job.Over();
    result = job.Take();
}

TEST_F(Jobs, RunOnAWorkerThreadWhileFramesGoOnAndHandTheirResultToTheMainThread) {
    std::promise<void> release;
    std::atomic<std::thread::id> ranOn;
    // Blocks the worker until the test sets the promise, so the ten frames surely pass while the
    // job is unfinished.
    Job<int> job([released = release.get_future().share(), &ranOn](const std::stop_token&) {
        ranOn = std::this_thread::get_id();
        released.wait();
        return 42;
    });
    Component owner;
    std::optional<int> result;
    owner.StartRoutine(Await(job, result));
    Step(10);
    EXPECT_EQ(loop.FrameNumber(), 10u);
    EXPECT_FALSE(result);
    EXPECT_TRUE(loop.IsAwaitingOutside()) << "the test clock keeps to the real one meanwhile";

    release.set_value();
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, 42);
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());
    EXPECT_FALSE(loop.IsAwaitingOutside());
}

TEST_F(Jobs, ThatAreOverLetTheirRoutineGoOnAtOnceRatherThanAFrameLater) {
    // With one frame a second, a result within less than that can only come from the job waking
    // the loop.
    loop.SetFrameRate(1);
    loop.RunInRealTime();
    // The quickest of three tries, since a busy machine only ever makes one slower: each is a second
    // without the wake-up, however fast the machine.
    qint64 quickest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        Job<int> job([](const std::stop_token&) { return 7; });
        Component owner;
        std::optional<int> result;
        owner.StartRoutine(Await(job, result));
        QElapsedTimer waited;
        waited.start();
        while (!result && waited.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_EQ(result, 7);
        quickest = std::min(quickest, waited.elapsed());
    }
    EXPECT_LT(quickest, 1000) << "ms; the next frame was due in a second";
}

// The job lives in the routine's own frame, so ending the routine destroys the job, and that asks
// it to stop. The count goes up as its last act.
Routine Spin(std::atomic<int>& gaveUp) {
    Job<int> job([&gaveUp](const std::stop_token& stop) {
        while (!stop.stop_requested())
            std::this_thread::yield();
        return ++gaveUp;
    });
    co_await job.Over();
}

TEST(JobsThatNobodyWaitsFor, GiveUpAndTheLoopEndsNoSoonerThanThey) {
    Frames frames;
    auto loop = std::make_unique<FrameLoop>();
    std::atomic<int> gaveUp = 0;
    auto stopped = std::make_unique<Component>();
    stopped->StartRoutine(Spin(gaveUp));
    frames.Step();
    stopped.reset();
    // Destroying the component does not wait for the worker, so the test goes on until the count
    // shows.
    EXPECT_TRUE(frames.RunUntil([&] { return gaveUp == 1; }));

    Component left;
    const RoutineHandle spinning = left.StartRoutine(Spin(gaveUp));
    frames.Step();
    // Ending the loop does wait: the count is compared right after, with no further frames.
    loop.reset();
    EXPECT_EQ(gaveUp, 2);
    EXPECT_FALSE(spinning.IsRunning());
}

} // namespace
} // namespace fablewick
