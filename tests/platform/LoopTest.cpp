#include "platform/loop/Component.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

using Routines = LoopTest;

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
    co_await NextFrame();
    action();
    co_await Count(steps, 100);
}

TEST_F(Routines, RunAtOnceThenByFramesSecondsAndNestedRoutines) {
    Component owner;
    int steps = 0;
    const RoutineHandle handle = owner.StartRoutine(CountTwice(steps));
    EXPECT_EQ(steps, 1);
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
    loop.Post(owner.get(), [&] { ++calls; });
    owner.reset();
    bound(1);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST(DateTimes, KeepTicksThroughIsoTextAndSaturate) {
    const DateTime moment = DateTime::FromCivil(2021, 3, 5, 14, 30) + TimeSpan{1'234'567};
    EXPECT_EQ(moment.ToIso(), "2021-03-05T14:30:00.1234567");
    EXPECT_EQ(DateTime::FromIso(moment.ToIso() + "+03:00"), moment);
    EXPECT_EQ(moment.DayOfWeek(), 5);
    EXPECT_EQ(DateTime::Parse("05.03.2021 00:00", "dd.MM.yyyy HH:mm"), moment.Date());
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks, 621'355'968'000'000'000);
    for (const char* text : {"", "soon", "2021-02-30", "2021-03-05T25:00"})
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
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
    EXPECT_DOUBLE_EQ(loop.NextFrameIn(), FrameLoop::IdleSeconds) << "a stopped routine";

    int steps = 0;
    const RoutineHandle everyFrame = owner.StartRoutine(Count(steps, 3));
    EXPECT_EQ(loop.NextFrameIn(), 0) << "a routine that waits for the next frame";
    Step(3);
    loop.Post(&owner, [] {});
    EXPECT_EQ(loop.NextFrameIn(), 0) << "a posted action";
    Step();
    {
        const auto awaiting = loop.AwaitOutside();
        EXPECT_EQ(loop.NextFrameIn(), 0) << "a reply from outside";
    }
    loop.KeepAwake();
    EXPECT_EQ(loop.NextFrameIn(), 0) << "something drawn or touched";
}

} // namespace
} // namespace fablewick
