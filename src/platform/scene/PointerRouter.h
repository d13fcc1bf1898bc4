#pragma once

#include "platform/scene/Node.h"

namespace fablewick {

class Stage;

/// Turns what one finger or the mouse does in the window into the nodes' pointer events.
/// All points are window coordinates.
class PointerRouter {
public:
    explicit PointerRouter(Stage& stage) : stage_(stage) {}

    void Press(QPointF point);
    void Move(QPointF point);
    void Release(QPointF point);
    /// Ends the touch without a click.
    void Cancel();
    void Leave() { Hover(nullptr); }
    void Wheel(QPointF point, QPointF worldDelta);
    void Pinch(QPointF point, double zoom);

    /// The topmost node that takes the pointer there.
    Node* NodeAt(QPointF point) const;
    bool IsHeld() const { return held_; }
    QPointF Position() const { return position_; }

private:
    static Node* NodeAt(Node& node, QPointF point);
    static Node* Listener(Node* from, std::initializer_list<Pointer> kinds);
    static Node* PressTarget(Node* from);

    PointerEvent Event() const;
    void Hover(Node* node);
    void BeginDrag();
    void End(bool over);

    Stage& stage_;
    QPointF position_;
    QPointF pressPosition_;
    QPointer<Node> hit_;
    QPointer<Node> pressed_;
    QPointer<Node> dragged_;
    QPointer<Node> hovered_;
    bool held_ = false;
    bool pastThreshold_ = false;
};

} // namespace fablewick
