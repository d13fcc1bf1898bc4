/*
 * Owns the window, the world node that is scaled to fit it, and the QML engine that builds
 * templates. Qt events enter through event(), which turns mouse and touch into calls on the
 * pointer router and key releases into signals. Before a frame is drawn, the loop settles and then
 * canvases are walked from the top down to mark what an opaque screen hides. Nodes reach the one
 * stage through Current(), so it has to exist for as long as they do.
 */
#include "platform/scene/Stage.h"

#include "platform/loop/FrameLoop.h"
#include "platform/scene/Accessibility.h"
#include "platform/scene/Graphic.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>

namespace fablewick {
namespace {

Stage* current = nullptr;

/// World units for one notch of a mouse wheel, which reports 120.
constexpr qreal WheelStep = 70.0 / 120;
/// A screen that hides the rest lies on a canvas, or is the first part of one that does.
constexpr int CoverDepth = 2;

void RepaintAll(Node& node) {
    if (auto* graphic = qobject_cast<Graphic*>(&node))
        graphic->Repaint();
    for (Node* child : node.Children())
        RepaintAll(*child);
}

} // namespace

Stage::Stage(QSize screenSize)
    : screenSize_(screenSize), engine_(std::make_unique<QQmlEngine>()), world_(std::make_unique<Node>()) {
    Q_ASSERT(!current);
    current = this;
    InstallAccessibility();
    engine_->addImportPath(":/qml");
    // The editor imports QtQuick, without which no template could write a colour as text.
    delete NewTextEditor();

    world_->isWorld_ = true;
    world_->setClip(true);
    // The height follows from the screen: 1080 by 1920 gives 515 by about 915.6. Resizing the
    // window changes only the scale.
    world_->SetSizeDelta({ReferenceWidth, ReferenceWidth * Aspect()});
    world_->setParentItem(contentItem());

    setColor(Qt::black);
    // The longer side may not go below 240: a screen of 1080 by 1920 stops at 135 by 240.
    setMinimumSize(screenSize.scaled(240, 240, Qt::KeepAspectRatio));
    resize(screenSize);
    FitWorldToWindow();

    // Slots run in the order they are connected, so the loop settles before covering is judged.
    FrameLoop* loop = &FrameLoop::Current();
    connect(loop, &FrameLoop::layoutDue, this, &Node::RebuildLayouts);
    // Input and replies arrive between frames, and Qt may draw before the next one.
    connect(this, &QQuickWindow::afterAnimating, loop, &FrameLoop::Settle);
    // What is covered matters only to what is drawn, so a still screen spends nothing on it.
    connect(this, &QQuickWindow::afterAnimating, this, &Stage::CoverWhatIsHidden);
    connect(this, &QQuickWindow::afterAnimating, loop, &FrameLoop::KeepAwake);
    connect(this, &QWindow::visibilityChanged, loop,
            [loop](Visibility visibility) { loop->SetPaused(visibility == Minimized); });
}

Stage::~Stage() {
    // Cuts the connections from this window to the loop, so signals sent during teardown no longer
    // reach it.
    disconnect(&FrameLoop::Current());
    // The world goes while Current() still works, because node components may call it as they die;
    // FrontWindow does so to leave the queue.
    world_.reset();
    current = nullptr;
}

Stage& Stage::Current() {
    Q_ASSERT(current);
    return *current;
}

// Name and match count only on the first call for an order; later calls return the canvas already
// there.
Node& Stage::Canvas(int order, const QString& name, Match match) {
    const auto [entry, isNew] = canvases_.try_emplace(order);
    if (isNew) {
        // On a world 1030 high the scale is 1.125, so the canvas measures about 457.8 by 915.6 in
        // its own units and still fills the world.
        const qreal scale = match == Match::Height ? world_->Height() / ReferenceHeight : 1;
        entry->second = world_->AddChild(name);
        entry->second->SetSizeDelta(world_->Size() / scale);
        entry->second->SetScale(scale);
        // The map is sorted by order, so the rank is the sibling index: with 0 and 10 present, a
        // new 5 gets index 1.
        entry->second->SetSiblingIndex(int(std::distance(canvases_.begin(), entry)));
    }
    return *entry->second;
}

Node* Stage::Instantiate(const QString& name, Node& parent, QObject* controller) {
    Node* root = Build(name, parent);
    root->SetController(controller);
    // Comes after the parent and the controller are set, as handlers may belong to either.
    CheckHandlers(*root);
    return root;
}

Node* Stage::Build(const QString& name, Node& parent) {
    auto* root = qobject_cast<Node*>(Create("qrc:/templates/" + name + ".qml"));
    if (!root)
        qFatal("The root of the template %s is not a node", qPrintable(name));
    // A root without a name takes the last part of the path: "shop/Offer" gives "Offer".
    if (root->Name().isEmpty())
        root->SetName(name.section(u'/', -1));
    root->SetParent(&parent);
    return root;
}

QQuickItem* Stage::NewTextEditor() {
    return qobject_cast<QQuickItem*>(Create("qrc:/templates/platform/TextEditor.qml"));
}

// Each component is compiled once and kept for later calls. The caller owns the new object. A
// template that cannot be created ends the program.
QObject* Stage::Create(const QString& resource) {
    auto& component = templates_[resource];
    if (!component)
        component = std::make_unique<QQmlComponent>(engine_.get(), QUrl(resource));
    QObject* object = component->create();
    if (!object)
        qFatal("%s", qPrintable(component->errorString()));
    return object;
}

void Stage::CheckHandlers(const Node& node) {
    std::vector<const QObject*> holders(node.components_.begin(), node.components_.end());
    holders.push_back(&node);
    for (const QObject* holder : holders) {
        for (const char* property : {"handler", "changeHandler", "submitHandler"}) {
            // A holder without the property yields an empty string and is skipped. An unknown
            // handler only brings a warning.
            const QString handler = holder->property(property).toString();
            if (!handler.isEmpty() && !node.FindHandlerOwner(handler))
                qWarning("%s: nothing handles \"%s\"", qPrintable(node.Path()), qPrintable(handler));
        }
    }
    for (const Node* child : node.children_)
        CheckHandlers(*child);
}

void Stage::FitWorldToWindow() {
    // Anchored y counts upwards, so the middle of the window lies at minus half its height.
    world_->SetAnchoredPosition({width() / 2.0, -height() / 2.0});
    // The smaller ratio keeps the whole world visible; the rest of the window stays black.
    world_->SetScale(std::min(width() / world_->Width(), height() / world_->Height()));
    RepaintAll(*world_);
}

void Stage::CoverWhatIsHidden() {
    bool covered = false;
    // Goes from the highest order down, handing on whether something above already fills the
    // screen.
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas)
        covered = Cover(*canvas->second, covered, CoverDepth);
}

bool Stage::Cover(Node& node, bool covered, int depth) const {
    node.SetCovered(covered);
    // Nothing below a covered node is visited, as the mark on the node stands for its whole
    // branch. A node that is not shown cannot hide anything.
    if (covered || !node.IsShown())
        return covered;
    // Children lie over their parent, and later siblings over earlier ones.
    if (depth > 0) {
        // A canvas starts at depth 2, its children get 1 and theirs 0. Those last are still tested
        // themselves, but not their children.
        for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child)
            covered = Cover(**child, covered, depth - 1);
    }
    // Tested after the children, since a node's own picture lies under them and hides only what
    // comes before it.
    return covered || HidesTheScreen(node);
}

bool Stage::HidesTheScreen(const Node& node) const {
    const auto* graphic = qobject_cast<const Graphic*>(&node);
    if (!graphic || !graphic->IsOpaque())
        return false;
    // A translucent ancestor lets the background through. A turned node would be judged by its
    // bounding box, which is larger than what it paints.
    for (const Node* above = &node; above != world_.get(); above = above->Parent()) {
        if (above->opacity() < 1 || above->LocalRotation() != 0)
            return false;
    }
    // Half a unit of slack on each side, so that rounding does not spoil a full cover.
    const QRectF screen = world_->boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
    return node.mapRectToItem(world_.get(), node.boundingRect()).contains(screen);
}

void Stage::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitWorldToWindow();
}

// World points start at the centre with y upwards: on a world of 515 by 915.6, its top left corner
// is (-257.5, 457.8). WindowPoint is the inverse.
QPointF Stage::WorldPoint(QPointF windowPoint) const {
    const QPointF point = world_->mapFromScene(windowPoint) - world_->boundingRect().center();
    return {point.x(), -point.y()};
}

QPointF Stage::WindowPoint(QPointF worldPoint) const {
    return world_->mapToScene(world_->boundingRect().center() + QPointF(worldPoint.x(), -worldPoint.y()));
}

bool Stage::IsTyping() const {
    return contentItem()->scopedFocusItem() != nullptr;
}

bool Stage::event(QEvent* event) {
    if (event->isInputEvent())
        FrameLoop::Current().KeepAwake();
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            Press(mouse->position());
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            Release(mouse->position());
        break;
    case QEvent::MouseMove:
        router_.Move(mouse->position());
        break;
    case QEvent::MouseButtonDblClick:
        break;
    case QEvent::Wheel:
        Wheel(*static_cast<QWheelEvent*>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        Touch(*static_cast<QTouchEvent*>(event));
        break;
    case QEvent::TouchCancel:
        router_.Cancel();
        break;
    case QEvent::Leave:
        router_.Leave();
        break;
    case QEvent::KeyRelease:
        // Falls through so that Qt still delivers the key to the focused item.
        KeyRelease(*static_cast<QKeyEvent*>(event));
        [[fallthrough]];
    default:
        return QQuickWindow::event(event);
    }
    // Events that get here are not passed to QQuickWindow, so Qt's own delivery of mouse and touch
    // to items does not run for them.
    event->accept();
    return true;
}

bool Stage::IsOnTop(const Node& node) const {
    if (!node.IsSeen())
        return false;
    // Only the centre is tested. A hit on a descendant counts as the node itself.
    const Node* hit = NodeAt(node.mapToScene(node.boundingRect().center()));
    return hit && (hit == &node || node.isAncestorOf(hit));
}

void Stage::Press(QPointF point) {
    // A touch anywhere but on the field puts the keyboard away.
    QQuickItem* editor = contentItem()->scopedFocusItem();
    const Node* hit = NodeAt(point);
    if (editor && !(hit && hit->inherits("fablewick::InputField") && hit->isAncestorOf(editor)))
        editor->setFocus(false);
    router_.Press(point);
}

void Stage::Release(QPointF point) {
    // Without a held pointer there is no signal either, so listeners hear only of releases that
    // end a press.
    if (!router_.IsHeld())
        return;
    emit pointerReleased();
    router_.Release(point);
}

void Stage::Touch(const QTouchEvent& event) {
    const QList<QEventPoint>& points = event.points();
    if (points.size() > 1) {
        // A second finger ends the press without a click, so a pinch does not also activate what
        // the first finger touched.
        router_.Cancel();
        const qreal before = QLineF(points[0].lastPosition(), points[1].lastPosition()).length();
        const QLineF now(points[0].position(), points[1].position());
        // Fingers that go from 100 to 110 apart give a zoom of 1.1. An event in which a finger
        // lands is left out, and a distance of zero would divide by zero.
        if (before > 0 && event.isUpdateEvent() && !event.isBeginEvent())
            router_.Pinch(now.center(), now.length() / before);
    } else if (event.type() == QEvent::TouchBegin) {
        Press(points[0].position());
    } else if (event.type() == QEvent::TouchEnd) {
        Release(points[0].position());
        // A lifted finger, unlike a mouse, points at nothing, so the hover ends with it.
        router_.Leave();
    } else {
        router_.Move(points[0].position());
    }
}

void Stage::Wheel(const QWheelEvent& event) {
    const QPointF turn = QPointF(event.angleDelta()) * WheelStep;
    const bool sideways = event.modifiers().testFlag(Qt::ShiftModifier);
    // One notch of 120 becomes 70 units: (0, -70) as a drag downwards would have it, or (70, 0)
    // with Shift.
    router_.Wheel(event.position(), sideways ? turn.transposed() : QPointF(turn.x(), -turn.y()));
}

void Stage::KeyRelease(const QKeyEvent& event) {
    // A held key may send repeated releases; only the real one counts.
    if (event.isAutoRepeat())
        return;
    const bool back = event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back;
    // While a field has the focus, back only ends the typing and other keys emit nothing, so typed
    // letters do not act as shortcuts.
    if (IsTyping()) {
        if (back)
            contentItem()->scopedFocusItem()->setFocus(false);
    } else if (back) {
        emit backReleased();
    } else {
        emit keyReleased(event.key());
    }
}

} // namespace fablewick
