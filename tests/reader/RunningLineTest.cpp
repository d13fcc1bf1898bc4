/*
 * Runs a text too long for its label in scene time and checks how long it rests and how it moves.
 */
#include "reader/choices/UIChoiceRunningLine.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

using RunningLine = SceneTest;

TEST_F(RunningLine, RestsAtBothEndsAndMovesACharacterAtATime) {
    const QString text = "0123456789abcdefghijABCDEFGHIJ";
    auto& label = Add<Label>(canvas, "Text", {290, 40});
    label.AddComponent<UIChoiceRunningLine>()->Init(text, label, 290, 435);
    // Of 30 characters 18 fit, so there are 12 steps; the first falls between 1.9 and 2.1 seconds.
    Wait(1.9);
    EXPECT_EQ(label.Text(), text.first(18));
    Wait(0.2);
    EXPECT_EQ(label.Text(), text.sliced(1, 18));
    ASSERT_TRUE(RunUntil([&] { return label.Text() == text.last(18); }, 3.1));
    Wait(0.45);
    EXPECT_EQ(label.Text(), text.last(18));
    // After resting at the end it jumps back to the start.
    Wait(1);
    EXPECT_EQ(label.Text(), text.first(18));
}

} // namespace
} // namespace fablewick
