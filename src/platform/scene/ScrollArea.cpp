/*
 * Moves the content node inside a clipped area and culls the children that are out of sight. Drag
 * and wheel events go through Push, and code goes through SetOffset; both end in MoveTo, which
 * clamps the offset and emits scrolled. Motion calls Coast on each update, which measures speed
 * during a drag and spends it as a fling afterwards. After a layout the offset is clamped again
 * and the children are culled anew.
 */
#include "platform/scene/ScrollArea.h"

namespace fablewick {
namespace {

/// What is left of a fling's speed after a second.
constexpr qreal Glide = 0.06;
constexpr qreal RestingSpeed = 12;
constexpr qreal CullMargin = 160;

} // namespace

class ScrollArea::Motion : public NodeComponent {
    void Update(float deltaTime) override { static_cast<ScrollArea&>(Host()).Coast(deltaTime); }
};

ScrollArea::ScrollArea() {
    AddComponent<Motion>();
    On(Pointer::BeginDrag, this, [this](const PointerEvent&) {
        dragging_ = true;
        StopMovement();
    });
    On(Pointer::Drag, this, [this](const PointerEvent& event) {
        draggedThisFrame_ += event.delta;
        Push(event.delta);
    });
    On(Pointer::EndDrag, this, [this](const PointerEvent&) { dragging_ = false; });
    On(Pointer::Wheel, this, [this](const PointerEvent& event) {
        StopMovement();
        Push(event.delta);
    });
}

// The content can outlive this body, so its pointer back is cleared.
ScrollArea::~ScrollArea() {
    if (content_)
        content_->scroller_ = nullptr;
}

// Looked up on first use, and again if the tracked content has died, since the QPointer is then
// null.
Node& ScrollArea::Content() const {
    if (!content_)
        const_cast<ScrollArea*>(this)->Track(*Require("Content"));
    return *content_;
}

void ScrollArea::Track(Node& content) {
    content_ = &content;
    content.scroller_ = this;
    for (auto changed : {&Node::xChanged, &Node::yChanged, &Node::widthChanged, &Node::heightChanged,
                         &Node::childrenChanged})
        connect(&content, changed, this, &Node::InvalidateLayout);
}

void ScrollArea::CopyFrom(const Node& source, const CloneParts& parts) {
    // Speed and drag state are not copied, so the copy starts at rest.
    Mask::CopyFrom(source, parts);
    const auto& from = static_cast<const ScrollArea&>(source);
    horizontal_ = from.horizontal_;
    vertical_ = from.vertical_;
    scrollable_ = from.scrollable_;
    // The copy knows its content before anything is put in it, and so can judge each tile as it is placed.
    if (Node* content = parts(from.content_.data()); content && content != from.content_)
        Track(*content);
}

void ScrollArea::SetScrollable(bool scrollable) {
    scrollable_ = scrollable;
    StopMovement();
}

bool ScrollArea::TakesDrag(DragAxis direction) const {
    return scrollable_ && (direction == DragAxis::Horizontal ? horizontal_ : vertical_);
}

QPointF ScrollArea::Offset() const {
    return -Content().position();
}

QPointF ScrollArea::Range() const {
    // Never negative, which std::clamp in MoveTo relies on. Content 900 high in a parent 500 high
    // gives 400; content 300 high gives 0.
    const QSizeF spare = (Content().Size() - Content().Parent()->Size()).expandedTo({0, 0});
    return {spare.width(), spare.height()};
}

void ScrollArea::SetOffset(QPointF offset) {
    StopMovement();
    MoveTo(offset);
}

void ScrollArea::MoveTo(QPointF offset) {
    const QPointF before = Offset();
    const QPointF step((horizontal_ ? std::clamp(offset.x(), 0.0, Range().x()) - before.x() : 0),
                       (vertical_ ? std::clamp(offset.y(), 0.0, Range().y()) - before.y() : 0));
    // AfterLayout calls this with the present offset, so without this check scrolled would be
    // emitted even when nothing moved.
    if (step.manhattanLength() < 0.001)
        return;
    // Anchored positions count y upwards, so a larger offset lowers x and raises y.
    Content().SetAnchoredPosition(Content().AnchoredPosition() + QPointF(-step.x(), step.y()));
    emit scrolled();
}

qreal ScrollArea::VerticalPosition() const {
    return Range().y() > 0 ? 1 - Offset().y() / Range().y() : 0;
}

void ScrollArea::SetVerticalPosition(qreal position) {
    // Range reads sizes, so the layout has to be up to date first.
    RebuildLayouts();
    SetOffset({Offset().x(), (1 - position) * Range().y()});
}

void ScrollArea::SetHorizontalPosition(qreal position) {
    RebuildLayouts();
    SetOffset({position * Range().x(), Offset().y()});
}

void ScrollArea::Reveal(const Node& node) {
    RebuildLayouts();
    const QRectF place = node.mapRectToItem(&Content(), node.boundingRect());
    const QSizeF room = Content().Parent()->Size();
    // With room for 500 and a node from 600 to 700, an offset of 0 becomes 200. A node larger than
    // the room shows its left and top edge, as the min comes last.
    SetOffset({std::min(std::max(Offset().x(), place.right() - room.width()), place.left()),
               std::min(std::max(Offset().y(), place.bottom() - room.height()), place.top())});
}

void ScrollArea::Push(QPointF worldDelta) {
    if (!scrollable_ || !content_)
        return;
    // Subtracting the mapped origin leaves only turn and scale, as a delta has no position.
    const QPointF delta = FromWorld(worldDelta) - FromWorld({});
    MoveTo(Offset() + QPointF(-delta.x(), delta.y()));
}

void ScrollArea::Coast(float deltaTime) {
    // Emptied on each update, so a finger that rests before it lifts brings the speed down and
    // causes no fling.
    const QPointF dragged = std::exchange(draggedThisFrame_, {});
    if (dragging_ && deltaTime > 0) {
        // At 60 updates a second the blend is 0.25, which smooths out jerks; from a fifteenth of a
        // second on it is 1.
        const qreal blend = std::min(1.0, deltaTime * 15.0);
        velocity_ += (dragged / deltaTime - velocity_) * blend;
    } else if (velocity_.manhattanLength() > RestingSpeed) {
        Push(velocity_ * deltaTime);
        velocity_ *= std::pow(Glide, deltaTime);
    }
}

void ScrollArea::AfterLayout() {
    if (!content_ && !Find("Content"))
        return;
    // Content that has shrunk may leave the offset beyond its range; this pulls it back before
    // culling.
    MoveTo(Offset());
    Cull();
}

QRectF ScrollArea::Sight() const {
    // Without a turn or a scale on the way up from the content, as is usual, the offset is a sum.
    QPointF offset;
    for (const Node* node = &Content(); node != this; node = node->parent_) {
        if (!node || node->transform_)
            return mapRectToItem(&Content(), boundingRect())
                .adjusted(-CullMargin, -CullMargin, CullMargin, CullMargin);
        offset += node->position();
    }
    // With the content 300 above the top of an area 500 high, the sight runs from 140 to 960.
    return boundingRect().translated(-offset).adjusted(-CullMargin, -CullMargin, CullMargin, CullMargin);
}

bool ScrollArea::Sees(const Node& child, const QRectF& sight) {
    const QRectF place(child.position(), child.Size());
    // An empty rectangle intersects nothing, so such a child counts as seen instead of vanishing.
    return place.isEmpty() || sight.intersects(place);
}

void ScrollArea::Cull() {
    const QRectF sight = Sight();
    for (Node* child : Content().children_)
        child->SetCulled(!Sees(*child, sight));
}

} // namespace fablewick
