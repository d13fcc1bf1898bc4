#pragma once

#include "platform/scene/Mask.h"

namespace fablewick {

/// Scrolls its descendant "Content" by drag, fling and wheel. The content gets its size from the
/// template, from code or from a layout group. Those of its children that are far out of sight are not drawn.
class ScrollArea : public fablewick::Mask {
    friend class Node;

    Q_OBJECT
    Q_PROPERTY(bool horizontal MEMBER horizontal_)
    Q_PROPERTY(bool vertical MEMBER vertical_)
    /// Off, the player cannot scroll; code still can.
    Q_PROPERTY(bool scrollable READ IsScrollable WRITE SetScrollable)

public:
    ScrollArea();
    ~ScrollArea() override;

    Node& Content() const;
    bool IsScrollable() const { return scrollable_; }
    void SetScrollable(bool scrollable);

    /// How far the content has moved left and up from its start, and how far it can.
    QPointF Offset() const;
    QPointF Range() const;
    void SetOffset(QPointF offset);
    /// Moves the offset down by that much, as what lies above the sight has grown, and keeps any fling.
    void Follow(qreal grown) { MoveTo(Offset() + QPointF(0, grown)); }

    /// 1 at the top, 0 at the bottom. Setting it settles the layout first.
    qreal VerticalPosition() const;
    void SetVerticalPosition(qreal position);
    /// 0 at the left, 1 at the right.
    void SetHorizontalPosition(qreal position);
    /// Scrolls no further than is needed to bring a descendant into sight.
    void Reveal(const Node& node);
    void StopMovement() { velocity_ = {}; }

signals:
    void scrolled();

protected:
    void CopyFrom(const Node& source, const CloneParts& parts) override;
    bool TakesDrag(DragAxis direction) const override;
    void AfterLayout() override;

private:
    class Motion;

    /// Moves the content as a finger that went so far in the world would.
    void Push(QPointF worldDelta);
    void MoveTo(QPointF offset);
    void Coast(float deltaTime);
    void Track(Node& content);
    /// The rectangle of the content, in its own units, outside which its children are not drawn.
    QRectF Sight() const;
    bool Sees(const Node& child) const { return Sees(child, Sight()); }
    static bool Sees(const Node& child, const QRectF& sight);
    void Cull();

    bool horizontal_ = false;
    bool vertical_ = true;
    bool scrollable_ = true;

    mutable QPointer<Node> content_;
    bool dragging_ = false;
    QPointF draggedThisFrame_;
    QPointF velocity_;
};

} // namespace fablewick
