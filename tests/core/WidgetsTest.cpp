/*
 * Checks interface components by putting them on nodes of a test scene and reading the nodes'
 * position, size, colour or picture afterwards. A test builds its nodes first, then lets time pass
 * through Step, Wait or loop.Tick, or sends input through Press, Release, Drag and Tap. Time moves
 * only by these calls, so the expected values depend on how many frames or seconds were run before
 * the check.
 */
#include "core/theme/ThembleItem.h"
#include "core/theme/Theme.h"
#include "core/theme/ThemeController.h"
#include "core/widgets/AnimHelper.h"
#include "core/widgets/ButtonAnimations.h"
#include "core/widgets/HelpUI.h"
#include "core/widgets/LayoutHelpers.h"
#include "core/widgets/OnClickNotDrug.h"
#include "core/widgets/PressBookAnim.h"
#include "platform/scene/ScrollArea.h"
#include "tests/support/SceneTest.h"

namespace fablewick {
namespace {

using Widgets = SceneTest;

TEST_F(Widgets, AnAnimationStepsFromAboveZeroToExactlyOne) {
    std::vector<float> calls;
    const auto record = [&](float progress) { calls.push_back(progress); };
    Component owner;
    loop.Tick(0.125);
    // The first part lasts 0.5 s, so frames of 0.125 s give 0.25, 0.5, 0.75 and 1. The second has
    // no duration and reports a single 1 after its delay of 0.25 s. Together they take 0.75 s, the
    // six frames of the loop. All steps are binary fractions, so the floats can be compared
    // exactly.
    owner.StartRoutine(
        AnimHelper::PlanAnimCombination({{record, 0, 0.5f}, {record, 0.25f, 0}}, [&] { record(-1); }));
    for (int frame = 0; frame < 6; ++frame)
        loop.Tick(0.125);
    EXPECT_THAT(calls, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1, 1));
    loop.Tick(0.125);
    // The final callback records -1, which no progress can be, and it comes one frame after the
    // last part has ended.
    EXPECT_EQ(calls.back(), -1);
}

TEST_F(Widgets, APressedButtonSinksAndComesBack) {
    auto& button = Add<Picture>(canvas, "Button", {100, 60});
    const Node& text = Add(button, "Text", {});
    auto* states = button.AddComponent<Button3States>();
    states->IdleState = Sprite::Builtin("icons/home");
    states->PressedState = Sprite::Builtin("icons/star");
    button.AddComponent<ButtonScaleStates>();
    Step();

    Press({});
    EXPECT_EQ(button.GetSprite(), states->PressedState);
    EXPECT_EQ(text.AnchoredPosition().y(), -5);
    EXPECT_EQ(button.LocalScale().x(), 0.97);
    Release({});
    // On release the text first springs 5 above its place, as far as it had sunk below it, and
    // settles at 0 within the next 0.2 s.
    EXPECT_EQ(text.AnchoredPosition().y(), 5);
    Wait(0.2);
    EXPECT_EQ(button.GetSprite(), states->IdleState);
    EXPECT_EQ(text.AnchoredPosition().y(), 0);
    EXPECT_EQ(button.LocalScale().x(), 1);
}

TEST_F(Widgets, ADragOfTheListIsNoTapOnIt) {
    auto& list = Add<ScrollArea>(canvas, "List", {300, 300});
    // The content is three times as high as the list, so the drag has something to scroll. The one
    // tap counted at the end is the real one.
    Add(list, "Content", {300, 900});
    int taps = 0;
    QObject::connect(list.AddComponent<OnClickNotDrug>(), &OnClickNotDrug::onClickEvent, [&] { ++taps; });
    Drag("List", {0, 60});
    Tap("List");
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, ACopiedTilePointsAtItsOwnParts) {
    Node& tile = Add(canvas, "Tile", {100, 100});
    tile.AddComponent<PressBookAnim>()->CoverImg = &Add<Picture>(tile, "Cover", {});
    const Node* copy = HelpUI::DuplicateTF(tile);
    // CoverImg is a pointer into the original tile. The copy has to point at its own child of the
    // same name, or changes to the copy's cover would show on the original.
    EXPECT_EQ(copy->GetComponent<PressBookAnim>()->CoverImg, HelpUI::ChildImg(copy, u"Cover"));
}

TEST_F(Widgets, LayoutHelpersFollowTheirContent) {
    Node& row = Add(canvas, "Row", {5, 5});
    Add(row, "A", {50, 9}, {10, 0});
    Add(row, "B", {20, 9}, {100, 0});
    row.AddComponent<MyContentSizeFitter>();

    auto& caption = Add<Label>(canvas, "Caption", {0, 200});
    caption.AddComponent<OneLineTextAlign>();
    auto* cap = caption.AddComponent<MyLayoutElement>();
    cap->setProperty("maxWidthEnable", true);
    cap->setProperty("maxWidth", 300);
    caption.SetText(QString("long ").repeated(20));
    Step(2);
    // The children's widths add up to only 70, so their positions count towards the row's width
    // too.
    EXPECT_EQ(row.Width(), 110);
    // The long text must stop at the maximum of 300 and may fall short of it by up to 50,
    // depending on where the words break.
    EXPECT_NEAR(caption.Width(), 275, 25);
    EXPECT_TRUE(caption.Alignment() & Qt::AlignLeft);

    caption.SetText("short");
    Step(2);
    EXPECT_LT(caption.Width(), 100);
    EXPECT_EQ(caption.Alignment(), Qt::AlignCenter);
}

TEST_F(Widgets, ThemedElementsFadeWhenTheDarkModeChangedMeanwhile) {
    // A member function of a local class cannot use an automatic variable of the test, so the flag
    // is static. It outlives the test and is therefore set again below.
    static bool dark;
    struct Switchable : INativeTheme {
        bool IsDakModeSet() const override { return dark; }
    };
    dark = false;
    const ThemeController themes(std::make_unique<Switchable>());
    auto& themed = Add<Label>(canvas, "Themed", {});
    auto* item = themed.AddComponent<ThembleItem>();
    auto& fixed = Add<Label>(canvas, "Fixed", {});
    fixed.AddComponent<ThembleItem>()->ChangeColor = false;
    Step();
    EXPECT_EQ(themed.Color(), Theme::text);

    dark = true;
    // The fade has to run on while the loop is paused: it is halfway after 0.2 s and complete
    // after 0.5 s.
    loop.SetPaused(true);
    Wait(0.2);
    EXPECT_GT(themed.Color().red(), Theme::text.red());
    EXPECT_LT(themed.Color().red(), Theme::light.red());
    Wait(0.3);
    EXPECT_EQ(themed.Color(), Theme::light);
    EXPECT_EQ(fixed.Color(), QColor(Qt::white));

    const auto shared = std::make_shared<ThembleItemColor>();
    item->SetTIColor(shared);
    // The id changes after the item was given the object, so the item must follow the shared
    // object and not just read it once.
    shared->ChangeId(ThembleItem::Selected);
    EXPECT_EQ(themed.Color(), Theme::gold);
}

} // namespace
} // namespace fablewick
