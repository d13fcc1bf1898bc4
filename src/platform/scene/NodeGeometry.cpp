// Node: anchors, transforms and the settling of layout.

#include "platform/scene/LayoutGroup.h"
#include "platform/scene/Node.h"
#include "platform/scene/ScrollArea.h"

#include <QMatrix4x4>

namespace fablewick {
namespace {

// Anchors are fractions of the parent with y running upwards, so {0, 1} and {1, 1} together span
// its whole top edge.
struct PinShape {
    QPointF anchorMin;
    QPointF anchorMax;
};

/// In the order of Node::Pin. The pivot lies midway between the anchors.
constexpr PinShape PinShapes[] = {
    {{0.5, 0.5}, {0.5, 0.5}}, {{0.5, 1}, {0.5, 1}}, {{0.5, 0}, {0.5, 0}}, {{0, 0.5}, {0, 0.5}},
    {{1, 0.5}, {1, 0.5}},     {{0, 1}, {0, 1}},     {{1, 1}, {1, 1}},     {{0, 0}, {0, 0}},
    {{1, 0}, {1, 0}},         {{0, 0}, {1, 1}},     {{0, 1}, {1, 1}},     {{0, 0.5}, {1, 0.5}},
    {{0, 0}, {1, 0}},         {{0, 0}, {0, 1}},     {{0.5, 0}, {0.5, 1}}, {{1, 0}, {1, 1}},
};

/// Sizes that depend on each other in a circle never settle; they are left as they stand.
constexpr int MostLayoutPasses = 32;

// Nodes whose layout is due. A node destroyed while it waits turns into a null entry, which
// RebuildLayouts skips.
std::vector<QPointer<Node>> nodesToLayOut;

QPointF Times(QPointF fraction, QSizeF size) {
    return {fraction.x() * size.width(), fraction.y() * size.height()};
}

/// The node's pivot in QQuickItem's coordinates, whose y runs downwards.
QPointF PivotPoint(const Node& node) {
    return Times({node.Pivot().x(), 1 - node.Pivot().y()}, node.Size());
}

QPointF Flipped(QPointF point) {
    return {point.x(), -point.y()};
}

// A `most` of zero or less sets no upper limit. Where the limits conflict, `least` wins: a length
// of 50 with least 80 and most 60 gives 80.
qreal Bounded(qreal length, qreal least, qreal most) {
    return std::max(least, most > 0 ? std::min(length, most) : length);
}

} // namespace

/// Scale and rotation about the pivot. QQuickItem's own scale cannot mirror or squeeze.
class NodeTransform : public QQuickTransform {
public:
    explicit NodeTransform(Node* node) : QQuickTransform(node), node_(node) { appendToItem(node); }

    void Refresh() { update(); }

    // Each call multiplies from the right, so a point is first moved to the pivot, then scaled,
    // then rotated, then moved back. The angle is negated because y runs downwards here, which
    // makes positive degrees turn anticlockwise.
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D pivot(PivotPoint(*node_));
        matrix->translate(pivot);
        matrix->rotate(float(-node_->LocalRotation()), 0, 0, 1);
        matrix->scale(float(node_->LocalScale().x()), float(node_->LocalScale().y()));
        matrix->translate(-pivot);
    }

private:
    Node* node_;
};

// Once the item is complete, a pin resets the pivot even if one was given; before that, a given
// pivot is kept.
void Node::SetPin(Pin pin) {
    pin_ = pin;
    anchorMin_ = PinShapes[pin].anchorMin;
    anchorMax_ = PinShapes[pin].anchorMax;
    // A template sets its properties in no fixed order.
    if (isComponentComplete() || !pivotGiven_)
        pivot_ = (anchorMin_ + anchorMax_) / 2;
    Place();
}

void Node::SetAnchorMin(QPointF anchor) {
    anchorMin_ = anchor;
    Place();
}

void Node::SetAnchorMax(QPointF anchor) {
    anchorMax_ = anchor;
    Place();
}

void Node::SetPivot(QPointF pivot) {
    pivot_ = pivot;
    pivotGiven_ = true;
    Place();
    // A new pivot may leave the size as it was, and then geometryChange does not refresh the
    // transform.
    if (transform_)
        transform_->Refresh();
}

void Node::SetAnchoredPosition(QPointF position) {
    anchoredPosition_ = position;
    Place();
}

void Node::SetSizeDelta(QSizeF size) {
    sizeDelta_ = size;
    Place();
}

// The delta is what the size has beyond the span of the anchors: in a parent 200 wide with anchors
// at 0 and 1, a width of 150 is stored as -50.
void Node::SetSize(QSizeF size) {
    const QPointF span = parent_ ? Times(anchorMax_ - anchorMin_, parent_->Size()) : QPointF();
    SetSizeDelta({size.width() - span.x(), size.height() - span.y()});
}

QPointF Node::OffsetMin() const {
    return anchoredPosition_ - Times(pivot_, sizeDelta_);
}

QPointF Node::OffsetMax() const {
    return OffsetMin() + Times({1, 1}, sizeDelta_);
}

// The inverse of OffsetMin and OffsetMax. With pivot 0.5, offsets of -10 and 30 give a delta of 40
// and a position of 10.
void Node::SetOffsets(QPointF min, QPointF max) {
    sizeDelta_ = {max.x() - min.x(), max.y() - min.y()};
    SetAnchoredPosition(min + Times(pivot_, sizeDelta_));
}

// Insets run left, top, right, bottom and count inwards, hence the minus signs at the right and
// top. An axis whose anchors coincide keeps its offsets.
void Node::ApplyInsets() {
    if (insets_.size() != 4)
        return;
    QPointF min = OffsetMin();
    QPointF max = OffsetMax();
    if (anchorMin_.x() != anchorMax_.x()) {
        min.setX(insets_[0]);
        max.setX(-insets_[2]);
    }
    if (anchorMin_.y() != anchorMax_.y()) {
        min.setY(insets_[3]);
        max.setY(-insets_[1]);
    }
    SetOffsets(min, max);
}

// Works out the rectangle with y upwards and flips it for QQuickItem at the end. In a parent of
// 200 by 100, a 40 by 20 node with anchors and pivot at (0.5, 1) and position zero has its lower
// left at (80, 80), so the item's y is 100 - 80 - 20 = 0.
void Node::Place() {
    const QSizeF room = parent_ ? parent_->Size() : QSizeF(0, 0);
    const QPointF span = Times(anchorMax_ - anchorMin_, room);
    const QSizeF size(span.x() + sizeDelta_.width(), span.y() + sizeDelta_.height());
    const QPointF lowerLeft = Times(anchorMin_, room) + OffsetMin();
    setPosition({lowerLeft.x(), room.height() - lowerLeft.y() - size.height()});
    setSize(size);
}

void Node::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // What lies in a scrolled content is judged where it now is, so that a tile placed far out of sight is
    // never shown only to be hidden. Anything else shows until its list judges it.
    SetCulled(parent_ && parent_->scroller_ && !parent_->scroller_->Sees(*this));
    // After a mere move the children need nothing, as their positions are relative to this item. A
    // new size changes the room that their anchors divide.
    if (now.size() == before.size())
        return;
    for (Node* child : children_)
        child->Place();
    if (transform_)
        transform_->Refresh();
    InvalidateLayout();
    InvalidateParentLayout();
}

// The pivot as seen from the parent's pivot, y upwards. It is read from the item's actual
// position, so it follows from the last Place.
QPointF Node::LocalPosition() const {
    if (!parent_)
        return anchoredPosition_;
    return Flipped(position() + PivotPoint(*this) - PivotPoint(*parent_));
}

// While sizes and anchors stay, local and anchored positions differ by a fixed offset, so moving
// one by the difference moves the other equally.
void Node::SetLocalPosition(QPointF position) {
    SetAnchoredPosition(anchoredPosition_ + position - LocalPosition());
}

const Node* Node::World() const {
    return parent_ ? parent_->World() : this;
}

QPointF Node::WorldPosition() const {
    return Flipped(mapToItem(World(), PivotPoint(*this)) - PivotPoint(*World()));
}

QPointF Node::FromWorld(QPointF point) const {
    return Flipped(mapFromItem(World(), Flipped(point) + PivotPoint(*World())) - PivotPoint(*this));
}

void Node::SetWorldPosition(QPointF position) {
    SetLocalPosition(parent_ ? parent_->FromWorld(position) : position);
}

void Node::SetLocalScale(QPointF scale) {
    if (std::exchange(scale_, scale) != scale)
        ApplyTransform();
}

void Node::SetLocalRotation(qreal degrees) {
    if (std::exchange(rotation_, degrees) != degrees)
        ApplyTransform();
}

void Node::ApplyTransform() {
    if (!transform_)
        transform_ = new NodeTransform(this);
    transform_->Refresh();
}

void Node::SetFitWidth(bool fit) {
    fitWidth_ = fit;
    InvalidateLayout();
}

void Node::SetFitHeight(bool fit) {
    fitHeight_ = fit;
    InvalidateLayout();
}

void Node::SetMaxSize(QSizeF size) {
    if (std::exchange(maxSize_, size) != size)
        InvalidateLayout();
}

// Without a layout group this is the present width, so fitting then only applies the minimum and
// maximum.
qreal Node::PreferredWidth() const {
    const auto* group = GetComponent<LayoutGroup>();
    return group ? group->PreferredSize().width() : Width();
}

qreal Node::PreferredHeight() const {
    const auto* group = GetComponent<LayoutGroup>();
    return group ? group->PreferredSize().height() : Height();
}

// The flag keeps a node from being queued again until SettleLayout has cleared it.
void Node::InvalidateLayout() {
    if (!std::exchange(layoutDue_, true))
        nodesToLayOut.emplace_back(this);
}

void Node::InvalidateParentLayout() {
    if (parent_ && parent_->GetComponent<LayoutGroup>())
        parent_->InvalidateLayout();
}

// The flag is cleared first, so a change made while settling queues the node for another pass.
// Width comes before the arranging and height after it, because a height may follow from the
// width, as in Picture::PreferredHeight.
void Node::SettleLayout() {
    if (!std::exchange(layoutDue_, false))
        return;
    if (fitWidth_)
        SetWidth(Bounded(PreferredWidth(), minSize_.width(), maxSize_.width()));
    if (auto* group = GetComponent<LayoutGroup>())
        group->Arrange();
    if (fitHeight_)
        SetHeight(Bounded(PreferredHeight(), minSize_.height(), maxSize_.height()));
    AfterLayout();
}

void Node::RebuildLayouts() {
    // The two lists keep their room from frame to frame: a large screen fills them with every node.
    static std::vector<QPointer<Node>> spare;
    // Each pass works on a list of its own: nodes invalidated meanwhile join nodesToLayOut for the
    // next pass without disturbing this loop. Whatever is left after the last pass stays queued
    // for the next call.
    for (int pass = 0; pass < MostLayoutPasses && !nodesToLayOut.empty(); ++pass) {
        std::vector<QPointer<Node>> settling = std::exchange(nodesToLayOut, std::move(spare));
        nodesToLayOut.clear();
        for (const auto& node : settling) {
            if (node)
                node->SettleLayout();
        }
        settling.clear();
        spare = std::move(settling);
    }
}

} // namespace fablewick
