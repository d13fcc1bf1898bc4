/*
 * Drives buttons, scroll areas and text fields with simulated gestures, once as a mouse and once
 * as touch. The fixture puts the parameter into the inherited input before a test body adds nodes
 * under the canvas; gestures then go in by point or by node name. Results are read back from the
 * click counter, scroll offsets, field text and stage signals.
 */
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/ScrollArea.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

class Input : public SceneTest, public testing::WithParamInterface<StageDriver::Input> {
protected:
    Input() { input = GetParam(); }

    Button& AddButton(Node& parent, QSizeF size, QPointF at = {}) {
        auto& button = Add<Button>(parent, "Button", size, at);
        QObject::connect(&button, &Button::clicked, [this] { ++clicks; });
        return button;
    }

    ScrollArea& AddList(Node& parent, const QString& name, QSizeF size, QSizeF contentSize) {
        auto& list = Add<ScrollArea>(parent, name, size);
        Add(list, "Content", contentSize).SetPin(Node::TopLeft);
        return list;
    }

    int clicks = 0;
};

// The names go by position, so their order must follow that of the values.
INSTANTIATE_TEST_SUITE_P(, Input, testing::Values(StageDriver::Input::Mouse, StageDriver::Input::Touch),
                         [](const auto& test) { return test.index == 0 ? "Mouse" : "Touch"; });

TEST_P(Input, AButtonTakesOnlyTapsThatReachItAndStayOnIt) {
    Button& button = AddButton(canvas, {20, 20});
    TapAt({22, 0});
    EXPECT_EQ(clicks, 1) << "a fingertip is wider than the button";

    Press({});
    Move({200, 0});
    Release({200, 0});
    auto& cover = Add<Picture>(canvas, "Cover", {99, 99});
    TapAt({});
    // With the cover gone, only the button's own state can refuse the next tap.
    cover.SetActive(false);
    button.SetInteractable(false);
    TapAt({});
    EXPECT_EQ(clicks, 1);
}

TEST_P(Input, ADragGoesToTheListOfItsDirectionAndIsNoTap) {
    ScrollArea& page = AddList(canvas, "Page", {400, 400}, {400, 2000});
    ScrollArea& line = AddList(page.Content(), "Line", {400, 200}, {2000, 200});
    line.setProperty("horizontal", true);
    line.setProperty("vertical", false);
    line.SetPin(Node::Top);
    // The button fills the list's content, so a drag that also counted as a tap would show in
    // clicks.
    AddButton(line.Content(), {2000, 200});

    Drag("Line", {-150, 10});
    EXPECT_EQ(page.Offset().y(), 0);
    const qreal released = line.Offset().x();
    EXPECT_GT(released, 140);
    Wait(2);
    EXPECT_GT(line.Offset().x(), released + 50) << "a fling glides on";

    Drag("Line", {10, 90});
    EXPECT_GT(page.Offset().y(), 80);
    EXPECT_EQ(clicks, 0);

    // Position 0 is the far end. Content of 500 in a view of 400 can scroll 500 - 400 = 100 at
    // most, so the offset must come down to that.
    page.SetVerticalPosition(0);
    page.Content().SetHeight(500);
    Step();
    EXPECT_EQ(page.Offset().y(), 100) << "content that shrinks stays in sight";
}

TEST_P(Input, AFieldTakesPlainTextUpToItsLimitAndKeepsTheKeysToItself) {
    auto& field = Add<InputField>(canvas, "Field", {300, 56});
    field.SetCharacterLimit(8);
    int keys = 0;
    QObject::connect(&stage, &Stage::keyReleased, &field, [&](int key) { keys += key != Qt::Key_Return; });
    QObject::connect(&stage, &Stage::backReleased, &field, [&] { ++keys; });

    // The limit counts UTF-16 units: four for the tag and Я, two for the emoji and two digits make
    // 8.
    Type("Field", "<b>Я🔑12345");
    EXPECT_EQ(field.Text(), "<b>Я🔑12");
    // Seven digits leave room for one unit, but the emoji needs two, so it is dropped whole.
    Type("Field", "1234567🔑");
    EXPECT_EQ(field.Text(), "1234567") << "half of a character is none";
    Type("Field", "\u202eab\u200bc\u2066d\u00ad");
    EXPECT_EQ(field.Text(), "abcd") << "nothing typed may change how the rest reads";
    Type("Field", "👩\u200d💻");
    EXPECT_EQ(field.Text(), "👩\u200d💻") << "an emoji keeps its joiner";
    // This press ends the typing and stays with the field. The one after the submitted text finds
    // nobody typing and reaches the stage.
    PressBack();
    EXPECT_FALSE(stage.IsTyping());
    EXPECT_EQ(keys, 0);

    QString submitted;
    QObject::connect(&field, &InputField::submitted, [&](const QString& text) { submitted = text; });
    Type("Field", "Ada\n");
    EXPECT_EQ(submitted, "Ada");
    PressBack();
    EXPECT_EQ(keys, 1);
}

TEST_P(Input, AResizedWindowStillHitsWhatItShows) {
    AddButton(canvas, {60, 60}, {200, 400});
    stage.resize(900, 500);
    // The new size takes effect only after some frames; the canvas's middle then lies at 900 / 2 =
    // 450.
    ASSERT_TRUE(RunUntil([&] { return qRound(stage.WindowPoint({}).x()) == 450; }));
    Tap("Button");
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace fablewick
