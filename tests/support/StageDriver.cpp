/*
 * Turns paths and nodes into pointer and key events on the stage, and checks what the stage shows.
 * FindAll resolves a path against the live tree; the waiting methods repeat that until it holds or
 * time runs out; Reach adds scrolling and a hit test and gives a world point, which Press, Move
 * and Release hand to Send as a mouse or touch event. A step that fails goes through Abort, which
 * saves a picture and throws, while CheckScreen only records failures and goes on.
 */
#include "tests/support/StageDriver.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Button.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Label.h"
#include "platform/scene/ScrollArea.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

namespace fablewick {
namespace {

/// Long enough for a window to slide away or a light loading indicator to go.
constexpr double PatienceSeconds = 10;

// Walks depth first, parents before children, and skips an inactive node with everything under it.
// The starting nodes may lie within each other, as for "Row/Row/Label", so a node met twice is
// kept once; otherwise an index would count it double.
void CollectNamed(const Node& under, const QString& name, std::vector<Node*>& found) {
    for (Node* child : under.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Name() == name && std::ranges::find(found, child) == found.end())
            found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

void RevealInLists(const Node& node) {
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        // A part of the list outside its content does not scroll with it. Going on to the root
        // also reveals the node in lists around this one.
        if (auto* list = qobject_cast<ScrollArea*>(above); list && list->Content().isAncestorOf(&node))
            list->Reveal(node);
    }
}

/// Where a finger can touch the node, or what is in the way.
Result<QPointF> TouchPoint(const Node& node) {
    const Stage& stage = Stage::Current();
    QString obstacle = "nothing: it is off the screen or takes no taps";
    // The centre first, then four points nearer the edges, so a node covered only in part can
    // still be touched: one of 200 x 50 is tried at (100, 25), (100, 10), (100, 40), (40, 25) and
    // (160, 25).
    for (const QPointF share : {QPointF(0.5, 0.5), {0.5, 0.2}, {0.5, 0.8}, {0.2, 0.5}, {0.8, 0.5}}) {
        const QPointF point = node.mapToScene({node.Width() * share.x(), node.Height() * share.y()});
        const Node* hit = stage.NodeAt(point);
        // A plain label stands for the control that it lies on.
        if (hit &&
            (hit == &node || node.isAncestorOf(hit) || (hit->isAncestorOf(&node) && !node.BlocksPointer())))
            return stage.WorldPoint(point);
        if (hit)
            obstacle = hit->Path();
    }
    return Error{obstacle};
}

} // namespace

std::vector<Node*> StageDriver::FindAll(const QString& path) const {
    static const QRegularExpression indexed(R"(^(.*)\[(\d+)\]$)");
    std::vector<Node*> matches{&Stage::Current().World()};
    for (const QString& step : path.split(u'/')) {
        const auto index = indexed.match(step);
        std::vector<Node*> found;
        for (const Node* under : matches)
            CollectNamed(*under, index.hasMatch() ? index.captured(1) : step, found);
        // The index counts over the step's matches under all parents together: with two rows in
        // each of two lists, "Row[2]" is the second list's first row. An index past the end gives
        // no match, so a caller that waits goes on waiting.
        if (const std::size_t n = index.captured(2).toUInt(); index.hasMatch())
            found = n < found.size() ? std::vector{found[n]} : std::vector<Node*>();
        matches = std::move(found);
    }
    return matches;
}

void StageDriver::WaitUntil(const QString& what, const std::function<bool()>& condition, double seconds) {
    if (!RunUntil(condition, seconds))
        Abort("Waited in vain until " + what);
}

Node& StageDriver::WaitFor(const QString& path, double seconds) {
    WaitUntil(
        path + " is shown", [&] { return IsShown(path); }, seconds);
    return *FindAll(path).front();
}

void StageDriver::WaitUntilGone(const QString& path, double seconds) {
    WaitUntil(
        path + " is gone", [&] { return !IsShown(path); }, seconds);
}

QString StageDriver::Text(const QString& path) {
    const auto* field = qobject_cast<InputField*>(&WaitFor(path));
    return field ? field->Text() : Get<Label>(path).PlainText();
}

QPointF StageDriver::Reach(const QString& what, const std::function<Node*()>& find) {
    Result<QPointF> point = Error{};
    const auto reachable = [&] {
        // The order counts: scrolling moves the node and the layouts settle its place before the
        // hit test reads it. A failed try keeps its obstacle in point for the message below.
        FrameLoop::Current().Settle();
        const Node* node = find();
        if (node)
            RevealInLists(*node);
        Node::RebuildLayouts();
        point = node ? TouchPoint(*node) : Error{"nothing: it is gone"};
        return bool(point);
    };
    if (!RunUntil(reachable, PatienceSeconds))
        Abort("A finger aimed at " + what + " meets " + point.Message());
    return *point;
}

QPointF StageDriver::Reach(const QString& path) {
    WaitFor(path);
    return Reach(path, [&] { return IsShown(path) ? FindAll(path).front() : nullptr; });
}

void StageDriver::Tap(const QString& path) {
    TapAt(Reach(path));
}

void StageDriver::Tap(Node& node) {
    // The path is taken now, while the node still exists. The QPointer turns null if the node is
    // destroyed during the wait, which Reach then reports as gone.
    TapAt(Reach(node.Path(), [alive = QPointer(&node)] { return alive.data(); }));
}

void StageDriver::TapAt(QPointF worldPoint) {
    Press(worldPoint);
    Step();
    Release(worldPoint);
    Step();
}

void StageDriver::Hold(const QString& path, double seconds) {
    const QPointF point = Reach(path);
    Press(point);
    Wait(seconds);
    Release(point);
    Step();
}

void StageDriver::Drag(const QString& path, QPointF distance, double seconds) {
    const QPointF start = Reach(path);
    // At least two moves, even for zero seconds. Each is reckoned from the start, so rounding does
    // not add up: 100 units in 4 frames stop at 25, 50, 75 and 100, where the release falls too.
    const int frames = std::max(2, int(seconds / FrameTime));
    Press(start);
    for (int i = 1; i <= frames; ++i) {
        Move(start + distance * i / frames);
        Step();
    }
    Release(start + distance);
    Step();
}

void StageDriver::Type(const QString& path, const QString& text) {
    Tap(path);
    if (!Stage::Current().IsTyping())
        Abort(path + " did not take the keyboard");
    // Select all and delete, so that typing replaces the old text; an empty text just clears the
    // field.
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    // Whole code points, so that a character outside the basic plane is committed once and not as
    // two surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == U'\n') {
            PressKey(Qt::Key_Return, {}, "\r");
        } else {
            QInputMethodEvent typed;
            typed.setCommitString(QString::fromUcs4(&character, 1));
            QCoreApplication::sendEvent(Stage::Current().focusObject(), &typed);
        }
    }
    Step();
}

void StageDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&Stage::Current(), &event);
    }
    Step();
}

void StageDriver::Send(Phase phase, QPointF worldPoint) {
    Stage& stage = Stage::Current();
    const QPointF point = stage.WindowPoint(worldPoint);
    if (input == Input::Touch) {
        static QPointingDevice* screen = QTest::createTouchDevice();
        // The sequence sends itself when it is destroyed, which is at the return below.
        auto touch = QTest::touchEvent(&stage, screen);
        phase == Phase::Press  ? touch.press(0, point.toPoint())
        : phase == Phase::Move ? touch.move(0, point.toPoint())
                               : touch.release(0, point.toPoint());
        return;
    }
    // Indexed by Phase, so the order must be that of the enum.
    constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                      QEvent::MouseButtonRelease};
    // The first button is the one that changed, none for a move; the second is what is held after
    // the event, none after a release.
    QMouseEvent event(types[int(phase)], point, stage.mapToGlobal(point),
                      phase == Phase::Move ? Qt::NoButton : Qt::LeftButton,
                      phase == Phase::Release ? Qt::NoButton : Qt::LeftButton, {});
    QCoreApplication::sendEvent(&stage, &event);
}

void StageDriver::Screenshot(const QString& name) {
    Wait(0.35);
    CheckScreen(Stage::Current().World(), false);
    SavePicture(name + ScreenshotSuffix());
}

void StageDriver::CheckScreen(const Node& node, bool scrolled) const {
    // A # at the start or after a space, then a letter and at least three more word characters:
    // "#Menu" is reported, "#12" and "#abc" are not.
    static const QRegularExpression missingKey(R"((^|\s)#[A-Za-z]\w{3,})");
    if (!node.isVisible())
        return;
    EXPECT_FALSE(node.AccessibleName().contains(missingKey))
        << node.Path() << " shows " << node.AccessibleName();
    if (const auto* label = qobject_cast<const Label*>(&node); label && label->IsCutOff())
        ADD_FAILURE() << node.Path() << " cuts off " << label->PlainText();
    // What scrolls may lie past the edges, and what has faded out is not seen; any other control must
    // be all on the screen.
    scrolled = scrolled || qobject_cast<const ScrollArea*>(&node) || node.opacity() == 0;
    if (!scrolled && qobject_cast<const Button*>(&node)) {
        const QRectF screen = Stage::Current().contentItem()->boundingRect();
        const QRectF shown = node.mapRectToScene(node.boundingRect());
        // Three quarters must be seen each way: a 100 x 40 button needs 75 x 30 on the screen.
        const QRectF seen = shown.intersected(screen);
        // A tap area may reach past the screen all round, and a picture's clear rim past its edge.
        EXPECT_TRUE(shown.contains(screen) ||
                    (seen.width() >= 0.75 * shown.width() && seen.height() >= 0.75 * shown.height()))
            << node.Path() << " hangs past the screen's edge: " << seen.width() << " x " << seen.height()
            << " of " << shown.width() << " x " << shown.height() << " is on it";
    }
    for (const Node* child : node.Children())
        CheckScreen(*child, scrolled);
}

QString StageDriver::SavePicture(const QString& name) const {
    QString path = QCoreApplication::applicationDirPath() + "/screens/" + name + ".png";
    // A name may hold a folder, as Abort's "failed/" does, so the picture's own folder is made.
    QDir().mkpath(QFileInfo(path).path());
    // Little compression: these are many, and only looked at.
    EXPECT_TRUE(Stage::Current().grabWindow().save(path, "png", 85));
    return path;
}

void StageDriver::Abort(const QString& reason) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = test ? QString("%1.%2").arg(test->test_suite_name(), test->name()) : "unnamed";
    // Parameterised tests have slashes in their names, which would turn into folders.
    const QString picture = SavePicture("failed/" + QString(name).replace(u'/', u'-'));
    throw std::runtime_error((reason + "; see " + picture).toStdString());
}

} // namespace fablewick
