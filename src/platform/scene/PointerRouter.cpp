/*
 * Turns presses, moves, wheel turns and pinches at scene positions into events on nodes. One touch
 * is followed at a time: Press finds the nodes, Move may turn the touch into a drag, and Release
 * or Cancel closes it through End. Wheel and Pinch look up their node afresh on each call.
 */
#include "platform/scene/PointerRouter.h"

#include "platform/scene/Stage.h"

namespace fablewick {
namespace {

/// How far a finger may wander, in world units, and still be tapping.
constexpr qreal DragThreshold = 12;

// An exact diagonal counts as vertical.
DragAxis DirectionOf(QPointF move) {
    return std::abs(move.x()) > std::abs(move.y()) ? DragAxis::Horizontal : DragAxis::Vertical;
}

} // namespace

Node* PointerRouter::NodeAt(QPointF point) const {
    return NodeAt(stage_.World(), point);
}

// Children are tried from last to first, since later ones are drawn on top, and before the node
// itself. Only a clipping node rules out children beyond its own rectangle.
Node* PointerRouter::NodeAt(Node& node, QPointF point) {
    if (!node.isVisible())
        return nullptr;
    const QPointF itemPoint = node.mapFromScene(point);
    if (node.clip() && !node.boundingRect().contains(itemPoint))
        return nullptr;
    for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
        if (Node* hit = NodeAt(**child, point))
            return hit;
    }
    return node.TakesPointerAt(itemPoint) ? &node : nullptr;
}

Node* PointerRouter::Listener(Node* from, std::initializer_list<Pointer> kinds) {
    while (from && std::ranges::none_of(kinds, [&](Pointer kind) { return from->Listens(kind); }))
        from = from->Parent();
    return from;
}

Node* PointerRouter::PressTarget(Node* from) {
    return Listener(from, {Pointer::Down, Pointer::Up, Pointer::Click});
}

PointerEvent PointerRouter::Event() const {
    return {.position = stage_.WorldPoint(position_)};
}

void PointerRouter::Hover(Node* node) {
    node = Listener(node, {Pointer::Enter, Pointer::Exit});
    // Compares listeners, not the nodes hit, so moving between two children of one listener emits
    // nothing.
    const QPointer<Node> before = std::exchange(hovered_, node);
    if (before == node)
        return;
    if (before)
        before->Emit(Pointer::Exit, Event());
    if (node)
        node->Emit(Pointer::Enter, Event());
}

void PointerRouter::Press(QPointF point) {
    // Ends a touch that is still held, so its node gets Up before the next Down.
    Cancel();
    position_ = pressPosition_ = point;
    hit_ = NodeAt(point);
    Hover(hit_);
    held_ = true;
    pastThreshold_ = false;
    pressed_ = PressTarget(hit_);
    if (pressed_)
        pressed_->Emit(Pointer::Down, Event());
}

void PointerRouter::Move(QPointF point) {
    QPointF from = std::exchange(position_, point);
    Hover(NodeAt(point));
    if (!held_)
        return;
    const QPointF travel = stage_.WorldPoint(point) - stage_.WorldPoint(pressPosition_);
    if (!pastThreshold_ && std::hypot(travel.x(), travel.y()) > DragThreshold) {
        BeginDrag();
        // The first Drag covers the whole way from the press: after moves to 8 and then 15 units,
        // its delta is 15, not 7.
        from = pressPosition_;
    }
    if (dragged_) {
        PointerEvent event = Event();
        event.delta = event.position - stage_.WorldPoint(from);
        dragged_->Emit(Pointer::Drag, event);
    }
}

void PointerRouter::BeginDrag() {
    pastThreshold_ = true;
    const DragAxis direction = DirectionOf(position_ - pressPosition_);
    // A node that only wants to know about drags lets them pass on to one that moves with them.
    for (Node* node = hit_; node && !dragged_; node = node->Parent()) {
        const bool moves = node->Listens(Pointer::Drag);
        if (moves && node->TakesDrag(direction))
            dragged_ = node;
        if (dragged_ || !moves)
            node->Emit(Pointer::BeginDrag, Event());
    }
    // Another node has taken the touch, so the pressed one gets its Up now and no Click follows.
    // If both are the same node, it stays pressed.
    if (dragged_ && pressed_ && pressed_ != dragged_) {
        PointerEvent event = Event();
        event.over = false;
        std::exchange(pressed_, nullptr)->Emit(Pointer::Up, event);
    }
}

void PointerRouter::Release(QPointF point) {
    if (!held_)
        return;
    position_ = point;
    // Press targets are compared, so letting go over another child of the pressed node still
    // counts as a click.
    End(pressed_ && PressTarget(NodeAt(point)) == pressed_);
}

void PointerRouter::Cancel() {
    if (held_)
        End(false);
}

// The fields are cleared before anything is emitted, so a handler that calls Cancel does not end
// the touch twice. Up may destroy or hide the node, hence the second check before Click.
void PointerRouter::End(bool over) {
    held_ = false;
    PointerEvent event = Event();
    event.over = over;
    if (const QPointer<Node> pressed = std::exchange(pressed_, nullptr)) {
        pressed->Emit(Pointer::Up, event);
        if (over && pressed && pressed->IsShown())
            pressed->Emit(Pointer::Click, event);
    }
    if (const QPointer<Node> dragged = std::exchange(dragged_, nullptr))
        dragged->Emit(Pointer::EndDrag, event);
}

void PointerRouter::Wheel(QPointF point, QPointF worldDelta) {
    position_ = point;
    Node* node = Listener(NodeAt(point), {Pointer::Wheel});
    // A listener that does not take this direction is passed over, so a sideways turn over a
    // vertical list can reach a horizontal one around it.
    while (node && !node->TakesDrag(DirectionOf(worldDelta)))
        node = Listener(node->Parent(), {Pointer::Wheel});
    if (node)
        node->Emit(Pointer::Wheel, {.position = stage_.WorldPoint(point), .delta = worldDelta});
}

void PointerRouter::Pinch(QPointF point, double zoom) {
    if (Node* node = Listener(NodeAt(point), {Pointer::Pinch}))
        node->Emit(Pointer::Pinch, {.position = stage_.WorldPoint(point), .zoom = zoom});
}

} // namespace fablewick
