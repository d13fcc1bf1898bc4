#pragma once

#include <QPointF>

namespace fablewick {

/// What a finger or the mouse does. An event goes to the topmost node under the pointer, or to the
/// nearest of its ancestors that listens.
enum class Pointer {
    Down,
    Up,    ///< Always follows Down on the same node, wherever the pointer is by then.
    Click, ///< Down and Up on the same node.
    Enter,
    Exit,
    BeginDrag,
    Drag,
    EndDrag,
    Wheel,
    Pinch,
};

/// The direction in which a drag must set out for a node to take it.
enum class DragAxis { Any, Horizontal, Vertical };

struct PointerEvent {
    /// In world units: see Node.
    QPointF position;
    /// Drag: the move since the last event. Wheel: the turn, as the drag that would scroll as far.
    QPointF delta;
    /// Up: the pointer is still over the node, and no other node has taken the touch for a drag.
    bool over = true;
    /// Pinch: how much the fingers' distance grew since the last event.
    double zoom = 1;
};

} // namespace fablewick
