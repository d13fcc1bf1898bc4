/*
 * Builds small scenes on a test stage and checks them by geometry, by the pixels of the grabbed
 * window and by counting painted frames. Most scenes come from JSON templates or from nodes added
 * by hand, are changed, and are then read after Step has run a frame or RebuildLayouts has settled
 * the sizes. Coordinates have y pointing up, and a child's position is relative to its parent.
 * Destruction takes effect in two stages: a node leaves the scene at once, but its object lives
 * until a later step. Further tests cover rich text, the limits on templates and the order in
 * which windows open.
 */
#include "tests/support/SceneTest.h"

#include "platform/base/OutsideText.h"
#include "platform/scene/Button.h"
#include "platform/scene/DataTemplate.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutGroup.h"
#include "platform/scene/Picture.h"
#include "platform/scene/ScrollArea.h"
#include "platform/scene/WindowQueue.h"

#include <QAccessible>
#include <gtest/gtest-spi.h>

namespace fablewick {
namespace {

// Adds to the shared fixture a way to build from JSON and a way to read a drawn pixel, so that
// tests can compare computed places with the picture.
class Scene : public SceneTest {
protected:
    // Hangs the template's root under the canvas and runs a frame, so sizes and places are settled
    // on return. A refusal goes to Abort with its message, before the root is used.
    Node& Load(const char* json) {
        const auto root = LoadDataTemplate(json, canvas, {});
        if (!root)
            Abort(root.Message());
        Step();
        return **root;
    }

    // Grabs the whole window on each call, so it shows the scene as it is now, without a Step in
    // between.
    QColor PixelAt(QPointF world) {
        return stage.grabWindow().pixelColor(stage.WindowPoint(world).toPoint());
    }
};

TEST_F(Scene, AnchorsPivotsAndScalesAgreeWithWhatIsDrawn) {
    Node& panel = Load(R"({"type":"Node","size":[200,100],"at":[50,100],"localScale":[2,2],"children":[
        {"type":"Picture","name":"Corner","pin":"TopLeft","at":[10,-10],"size":[20,20],"color":"#FF0000"},
        {"type":"Node","name":"Inner","pin":"Stretch","insets":[10,20,30,40]}]})");
    Node& corner = *panel.Require("Corner");
    // The panel's top left corner is (-100, 50) from its centre, and "at" moves that by (10, -10).
    // The panel's scale and place then give 50 + 2 * -90 = -130 and 100 + 2 * 40 = 180.
    EXPECT_EQ(corner.LocalPosition(), QPointF(-90, 40));
    EXPECT_LT((corner.WorldPosition() - QPointF(-130, 180)).manhattanLength(), 0.01);
    // The picture's pivot is its top left corner, and its 20 units are drawn as 40. This point, 20
    // right of and 20 below the pivot, is its middle.
    EXPECT_EQ(PixelAt({-110, 160}), QColor(Qt::red));
    // Insets run left, top, right, bottom: 200 - 10 - 30 = 160 and 100 - 20 - 40 = 40. The centre
    // moves by half the differences, (10 - 30) / 2 = -10 and (40 - 20) / 2 = 10.
    EXPECT_EQ(panel.Require("Inner")->Size(), QSizeF(160, 40));
    EXPECT_EQ(panel.Require("Inner")->LocalPosition(), QPointF(-10, 10));

    // This is the panel's own place in the world, so the local position must come out as zero.
    corner.SetWorldPosition({50, 100});
    EXPECT_LT(corner.LocalPosition().manhattanLength(), 0.01);
}

TEST_F(Scene, LayoutFollowsTextAndActiveChildren) {
    Node& plate = Load(R"({"type":"Node","size":[220,0],"fitHeight":true,"children":[
        {"type":"VerticalLayout","padding":[10,10,10,10],"spacing":5,"fill":true},
        {"type":"Label","name":"Text","fitHeight":true,"text":"short"},
        {"type":"Node","name":"Row","size":[0,40],"children":[{"type":"HorizontalLayout","spacing":20},
            {"type":"Node","size":[30,40]},{"type":"Node","name":"Rest","flex":1}]}]})");
    // The row is 220 less 20 of padding, so 200 wide. The fixed child takes 30 and the spacing 20,
    // which leaves 150 to the child with "flex".
    EXPECT_EQ(plate.Require("Rest")->Width(), 150);
    auto& text = *plate.Require<Label>("Text");
    const qreal oneLine = text.Height();

    text.SetText("a text that is long enough to need more than one line");
    // Settles the sizes at once, so the heights can be read without running a frame.
    Node::RebuildLayouts();
    EXPECT_GT(text.Height(), oneLine * 1.9);
    // Padding 20, spacing 5 and the row's 40 make the 65 that is added to the text.
    EXPECT_EQ(plate.Height(), text.Height() + 65);

    text.SetActive(false);
    Node::RebuildLayouts();
    // An inactive child gives up its spacing as well as its height: 20 + 40 = 60.
    EXPECT_EQ(plate.Height(), 60);
}

TEST_F(Scene, ACopyLooksTheSameAndLivesOnItsOwn) {
    Node& pattern = Load(R"({"type":"Button","name":"Row","size":[200,0],"fitHeight":true,"color":"#204060",
        "radius":9,"opacity":0.5,"children":[{"type":"VerticalLayout","padding":[4,4,4,4],"fill":true},
        {"type":"Label","name":"Text","text":"<b>hi</b>","rich":true,"fitHeight":true,"align":"AlignLeft"}]})");
    const QImage before = stage.grabWindow();
    Node* copy = pattern.Clone();
    // A QPointer turns null when its object is deleted, which shows that Destroy leaves the object
    // alive until the next step. A handler may therefore destroy the node it runs on.
    const QPointer<Node> destroyed = &pattern;
    pattern.Destroy();
    EXPECT_TRUE(destroyed) << "deleted under its caller";
    Step();
    EXPECT_FALSE(destroyed);
    // The pattern is gone by now, so the same image can come from the copy alone.
    EXPECT_EQ(stage.grabWindow(), before);

    const qreal height = copy->Height();
    copy->Require<Label>("Text")->SetText("two\nlines");
    Step();
    EXPECT_GT(copy->Height(), height);
}

TEST_F(Scene, LabelsShrinkElideAndSayWhenTheyCannot) {
    auto& label = Add<Label>(canvas, "Text", {150, 30});
    label.SetText("Datenschutzerklärung");
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_FALSE(label.IsCutOff());
    label.SetText(QString("word ").repeated(50));
    EXPECT_TRUE(label.IsCutOff());
    label.SetOverflow(Label::Elide);
    // Text shortened on purpose does not count as cut off, although not all of it is shown.
    EXPECT_FALSE(label.IsCutOff());
    EXPECT_EQ(label.LineCount(), 1);
}

TEST_F(Scene, ANumberKeepsToItsWordAMarkToItsSentenceAndNoWordIsLeftAlone) {
    // The label is made just wide enough for firstLine, where plain wrapping would break the text.
    // The expected lines show where the break moves instead.
    struct Case {
        QString firstLine, text;
        QStringList lines;
    };
    const Case cases[] = {
        {"Entschuldigung 5", "Entschuldigung 5 Schlüssel", {"Entschuldigung", "5 Schlüssel"}},
        {"заминку: примите 50", "заминку: примите 50 алмазов", {"заминку: примите", "50 алмазов"}},
        {"Chargement… 60", "Chargement… 60 %", {"Chargement…", "60 %"}},
        {"Votre récompense", "Votre récompense : 1", {"Votre", "récompense : 1"}},
        {"Vous venez", "Vous venez ?", {"Vous", "venez ?"}},
        {"Il dit toujours «", "Il dit toujours « oui", {"Il dit", "toujours « oui"}},
        // A count of pages is no word, and may break.
        {"Chapitre 1", "Chapitre 1 / 3", {"Chapitre 1", "/ 3"}},
        // No word is left alone on the last line, unless its neighbour cannot go with it.
        {"Elige quién habla y escribe el primer",
         "Elige quién habla y escribe el primer mensaje.",
         {"Elige quién habla y escribe el", "primer mensaje."}},
        {"perdidos", "Días perdidos", {"Días", "perdidos"}},
        // Nor when taking it down would leave a word alone on the line above.
        {"Не тот номер,", "Не тот номер, та самая крыша", {"Не тот номер,", "та самая", "крыша"}},
        // A word with the marks that a French space binds to it is still a word alone.
        {"Pourquoi tous les bateaux sont-ils",
         "Pourquoi tous les bateaux sont-ils sortis ?",
         {"Pourquoi tous les bateaux", "sont-ils sortis ?"}},
    };
    auto& label = Add<Label>(canvas, "Text", {100, 200});
    label.SetOverflow(Label::Spill);
    for (const Case& each : cases) {
        label.SetText(each.firstLine);
        // Measured while the label still holds firstLine; the extra unit keeps rounding from
        // pushing its last word down. For "Chargement… 60 %" the 60 would fit, but must go down
        // with its percent sign.
        label.SetSize({label.UnwrappedWidth() + 1, 200});
        label.SetText(each.text);
        EXPECT_EQ(label.Lines(), each.lines) << each.text.toStdString();
    }
}

TEST_F(Scene, APictureFailsOnAControlPastTheScreensEdgeButNotOnAScrolledOne) {
    auto& list = Add<ScrollArea>(canvas, "List", {450, 200});
    auto& content = Add(list, "Content", {2000, 200});
    content.SetPin(Node::TopLeft);
    Add<Button>(content, "Far", {100, 50}, {1500, 0});
    // The screen is 515 units wide, so its right edge is at 257.5. This button ends at 180 + 50 =
    // 230. "Far" lies well beyond the edge, but inside a scrolling list.
    Add<Button>(canvas, "Inside", {100, 50}, {180, 0});
    Screenshot("edge-inside");

    auto& past = Add<Button>(canvas, "Past", {100, 50}, {280, 0});
    // Ends at 280 + 50 = 330, past the edge. The macro catches the failure that Screenshot reports
    // and itself fails if there is none.
    EXPECT_NONFATAL_FAILURE(Screenshot("edge-past"), "Canvas/Past hangs past the screen's edge");
    past.setOpacity(0);
    Screenshot("edge-unseen");
}

TEST_F(Scene, AListShowsEachTileThatComesIntoItsSightAndNoneThatIsDestroyed) {
    auto& list = Add<ScrollArea>(canvas, "List", {450, 200});
    list.setProperty("horizontal", true);
    list.setProperty("vertical", false);
    auto& content = Add(list, "Content", {3000, 200});
    content.SetPin(Node::TopLeft);
    auto& pattern = Add<Picture>(content, "Tile", {100, 100});
    pattern.SetPin(Node::TopLeft);
    pattern.SetColor(Qt::red);
    pattern.SetActive(false);
    Step();
    // The place is set before the tile becomes active, so whether it is in sight can be decided at
    // that moment.
    const auto place = [&](qreal x) {
        Node* tile = pattern.Clone();
        tile->SetAnchoredPosition({x, -50});
        tile->SetActive(true);
        return tile;
    };
    Node* near = place(100);
    Node* far = place(2600);
    EXPECT_TRUE(near->isVisible());
    EXPECT_FALSE(far->isVisible()) << "shown as it was placed, to be hidden a frame later";
    Step();
    EXPECT_TRUE(near->IsSeen());
    EXPECT_FALSE(far->IsSeen());

    // The far end of the scroll shows 3000 - 450 = 2550 to 3000 of the content, so 2600 is in
    // sight and 100 is not.
    list.SetHorizontalPosition(1);
    Step();
    EXPECT_FALSE(near->IsSeen());
    EXPECT_TRUE(far->IsSeen());
    EXPECT_EQ(PixelAt(far->WorldPosition()), QColor(Qt::red));
    near->SetAnchoredPosition({2800, -50});
    Step();
    EXPECT_TRUE(near->IsSeen()) << "a hidden tile moved into sight";

    const QPointer<Node> destroyed = far;
    const QPointF where = far->WorldPosition();
    far->Destroy();
    // Checked before the next Step, while the object still exists: it must be neither drawn nor
    // counted. The two children left are the inactive pattern and the near tile.
    EXPECT_NE(PixelAt(where), QColor(Qt::red)) << "drawn after it was destroyed";
    EXPECT_EQ(content.ChildCount(), 2);
    Step();
    EXPECT_FALSE(destroyed);
    EXPECT_TRUE(near->IsSeen());
}

TEST_F(Scene, AButtonsTextTakesASmallerFontRatherThanASecondLine) {
    auto& label = Add<Label>(canvas, "Text", {100, 60});
    label.SetBold(true);
    label.SetText("Für 1 Schlüssel");
    label.SetSize({label.UnwrappedWidth() * 0.9, 60});
    // Makes sure that the text really wraps at nine tenths of its width, or the next check would
    // prove nothing. At seven tenths the font would have to shrink too far, and two lines are
    // right again.
    ASSERT_EQ(label.LineCount(), 2);
    label.SetPreferOneLine(true);
    EXPECT_EQ(label.LineCount(), 1);
    label.SetSize({label.UnwrappedWidth() * 0.7, 60});
    EXPECT_EQ(label.LineCount(), 2) << "far too long for one line";
}

TEST_F(Scene, ATransparentTailHasNoOutlineAndKeepsItsRoom) {
    auto& label = Add<Label>(canvas, "Text", {400, 60});
    label.SetRich(true);
    label.SetOutline(Qt::red, 3);
    const QImage empty = stage.grabWindow();
    // The red tag sits inside a transparent one and must not bring its word back, nor may the
    // outline trace the hidden letters. The text still takes up width.
    label.SetText("<color=#00000000>hidden <color=red>text</color></color>");
    EXPECT_EQ(stage.grabWindow(), empty);
    EXPECT_GT(label.UnwrappedWidth(), 80);
}

TEST(RichTexts, KnowFourTagsAndShowEverythingElse) {
    // The colour's digits are red, green, blue and then alpha. The closing tag without an opening
    // one vanishes, while the unknown tag stays as plain text.
    const RichText text =
        RichText::Parse("<color=#11223380><b>a</b></color><size=18>b</size><img src='x'></i>");
    EXPECT_EQ(text.text, "ab<img src='x'>");
    EXPECT_EQ(text.spans[0].color, QColor(0x11, 0x22, 0x33, 0x80));
    EXPECT_TRUE(text.spans[0].bold);
    EXPECT_EQ(text.spans[1].size, 18);

    // Escaped text must come back letter for letter, even where it looks like tags or breaks off
    // inside one.
    const QString hostile = "</color><size=400><<b>";
    EXPECT_EQ(RichText::Parse(RichText::Escape(hostile)).text, hostile);
}

TEST_F(Scene, AStillScreenIsNotPaintedAgain) {
    auto& label = Add<Label>(canvas, "Text", {100, 30});
    auto& hidden = Add<Label>(canvas, "Hidden", {100, 30});
    hidden.SetActive(false);
    int painted = 0;
    QObject::connect(&stage, &Stage::afterRendering, &label, [&] { ++painted; });
    const auto awaiting = loop.AwaitOutside();
    const auto runFrames = [&] {
        // Sets the same text and place again and again, and changes a label that is inactive. None
        // of this alters the picture.
        for (int frame = 0; frame < 10; ++frame) {
            label.SetText("still");
            label.SetAnchoredPosition({});
            hidden.SetText(QString::number(frame));
            Step();
        }
    };
    runFrames();
    // Shows that the counter does count. Without it, the zero below could come from a scene that
    // is not painted at all.
    ASSERT_TRUE(RunUntil([&] { return painted > 0; }));
    painted = 0;
    runFrames();
    EXPECT_EQ(painted, 0);
}

TEST_F(Scene, WhatAnOpaqueScreenHidesIsTakenOffTheScreenUntilItGoes) {
    auto& behind = Add<Label>(canvas, "Behind", {200, 40});
    behind.SetText("before");
    Node& upper = stage.Canvas(1, "Upper");
    auto& screen = Add<Picture>(upper, "Screen", {0, 0});
    screen.SetPin(Node::Stretch);
    auto& onIt = Add<Label>(screen, "OnIt", {200, 40});
    int frames = 0;
    QObject::connect(&stage, &Stage::frameSwapped, &behind, [&] { ++frames; });
    const auto awaiting = loop.AwaitOutside();

    // QColor reads eight digits with alpha first, so "#E0101010" lets a little through and must
    // hide nothing, while "#101010" is opaque.
    for (const auto& [color, hides] : {std::pair{"#E0101010", false}, {"#101010", true}}) {
        SCOPED_TRACE(color);
        screen.SetColor(QColor(color));
        ASSERT_TRUE(RunUntil([&] { return frames > 0; }));
        Step(2);
        EXPECT_EQ(behind.IsSeen(), !hides);
        // What is covered still counts as shown, though not as seen, and a label on the covering
        // screen stays in sight.
        EXPECT_TRUE(behind.IsShown() && onIt.IsSeen());
    }
    frames = 0;
    for (int frame = 0; frame < 10; ++frame) {
        behind.SetText(QString::number(frame));
        Step();
    }
    EXPECT_EQ(frames, 0) << "text that changes behind it is not painted";

    screen.SetActive(false);
    Step();
    EXPECT_TRUE(behind.IsSeen());
    EXPECT_NE(PixelAt(behind.WorldPosition()), QColor(0x10, 0x10, 0x10)) << "it comes back";
}

TEST_F(Scene, ControlsHaveAccessibleNames) {
    Load(R"({"type":"Button","size":[99,50],"children":[{"type":"Label","pin":"Stretch","text":"Read"}]})");
    // The button has no text of its own, so its name must come from the label inside it.
    const QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&stage)->child(0);
    ASSERT_TRUE(control);
    EXPECT_EQ(control->role(), QAccessible::Button);
    EXPECT_EQ(control->text(QAccessible::Name), "Read");
}

TEST_F(Scene, ADataTemplateCanOnlyDescribeLooks) {
    // 3,001 children and their parent: harmless nodes, but too many of them.
    const QByteArray crowd = R"({"type":"Node","children":[)" +
                             QByteArray(R"({"type":"Node"},)").repeated(3000) + R"({"type":"Node"}]})";
    const QByteArray refused[] = {
        R"({"type":"Node","children":[{"type":"Loader"}]})",
        R"({"type":"Button","handler":"deleteLater"})",
        R"({"type":"Picture","source":"icons/close"})",
        R"({"type":"Node","text":"not a label"})",
        R"({"type":"Node","size":[1e30,1]})",
        R"({"type":"Node","pin":99})",
        R"({"type":"Node","pin":"Nowhere"})",
        R"({"type":"Label","color":7})",
        R"({"type":"Node","children":{}})",
        R"({"type":"VerticalLayout"})",
        R"({"type":"Node")",
        "[]",
        crowd,
    };
    for (const QByteArray& json : refused)
        EXPECT_FALSE(LoadDataTemplate(json, canvas, {})) << json.left(60).toStdString();
    // A template refused halfway must leave none of its nodes behind.
    EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(Scene, ADataTemplateMayNotAskForMoreThanAScreenCanShow) {
    // A screen is 515 by 916 units; each picture is painted into pixels of its own.
    const auto many = [](int count, const QByteArray& node) {
        return R"({"type":"Node","pin":"Stretch","children":[)" + (node + ',').repeated(count - 1) + node +
               "]}";
    };
    const QByteArray plate =
        R"({"type":"Picture","size":[10000,10000],"color":"#402A40FF","radius":40,"borderWidth":6})";
    const QByteArray screen = R"({"type":"Picture","size":[515,916],"color":"#402A40FF"})";
    // A single plate of 100,000,000 square units is about 212 screens of 471,740. Inactive nodes
    // count too, as they may be shown later. A scale of [11,11] turns one screen into 121, and a
    // negative factor must not slip under the limit.
    const QByteArray refused[] = {
        many(1800, plate),
        plate,
        many(120, screen),
        many(120, R"({"type":"Label","active":false,"size":[515,916],"text":"Later"})"),
        R"({"type":"Node","localScale":[11,11],"children":[)" + screen + "]}",
        R"({"type":"Node","pin":"Stretch","localScale":[1,-11],"children":[{"type":"Picture","pin":"Stretch"}]})",
    };
    for (const QByteArray& json : refused) {
        const auto root = LoadDataTemplate(json, canvas, {});
        ASSERT_FALSE(root) << json.left(90).toStdString();
        EXPECT_THAT(root.Message(), HasText("screens of pictures"));
    }
    EXPECT_EQ(canvas.ChildCount(), 0);

    // A reader: a few dozen layers, and windows with shades that reach past the screen.
    const QByteArray window =
        R"({"type":"Node","pin":"Stretch","active":false,"children":[{"type":"Picture",)"
        R"("pin":"Stretch","localScale":[2,2],"color":"#05080A70"}]})";
    // Stays within the limit: 30 layers, and ten windows whose shades cover four screens each at
    // double scale, about 70 in all. The windows' parent is the 31st child.
    const QByteArray reader = R"({"type":"Node","pin":"Stretch","children":[)" + (screen + ',').repeated(30) +
                              many(10, window) + "]}";
    EXPECT_EQ(Load(reader).ChildCount(), 31);

    const QByteArray story = R"({"type":"Label","size":[400,900],"text":")" + QByteArray(80'000, 'a') + "\"}";
    // Text that is too long is cut to the limit rather than refused.
    EXPECT_EQ(static_cast<Label&>(Load(story)).Text().size(), OutsideText::LongestText);
}

TEST_F(Scene, WindowsThatComeOnTheirOwnWaitTheirTurn) {
    WindowQueue& queue = stage.Windows();
    const auto window = [&](const QString& name) -> Node& {
        Node& node = Add(canvas, name, {100, 100});
        node.AddComponent<FrontWindow>();
        node.SetActive(false);
        return node;
    };
    Node& asked = window("Asked");
    Node& first = window("First");
    Node& second = window("Second");
    QStringList opened;
    const auto open = [&](Node& node) {
        return [&] {
            opened << node.Name();
            node.SetActive(true);
        };
    };

    queue.InTurn(&canvas, open(first));
    EXPECT_EQ(opened, QStringList{"First"}) << "nothing was in front";
    auto gone = std::make_unique<QObject>();
    // This owner is destroyed while its entry waits, so the entry must drop out without opening
    // its window.
    queue.InTurn(gone.get(), open(asked));
    queue.InTurn(&canvas, [&] { opened << "Nothing"; });
    queue.InTurn(&canvas, open(second));
    gone.reset();
    Step();
    EXPECT_EQ(opened, QStringList{"First"});

    // A window that gives way to its follower in the same handler keeps the others waiting.
    first.SetActive(false);
    // One window goes and another comes between two steps. The queue looks at what is in front in
    // the next step, finds "Asked" and opens nothing.
    asked.SetActive(true);
    Step();
    EXPECT_EQ(queue.Front(), QStringList{asked.Path()});
    asked.Destroy();
    Step(2);
    // The entry that opens no window leaves the front free, so the queue goes on to "Second"
    // without waiting for a window to close.
    EXPECT_EQ(opened, (QStringList{"First", "Nothing", "Second"})) << "the dead owner's window was dropped";
    EXPECT_EQ(queue.Waiting(), 0);
}

} // namespace
} // namespace fablewick
