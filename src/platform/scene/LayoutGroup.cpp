/*
 * Measures and places the active children of a node, in a row, a column or rows that wrap.
 * PreferredSize and Arrange both begin with Members, which settles the children's own sizes first,
 * and Arrange hands its offsets to Put. The linear layout computes along and across its axis and
 * turns the result back, so one code serves both directions; the grid uses Flow for measuring and
 * for placing.
 */
#include "platform/scene/LayoutGroup.h"

#include "platform/scene/Node.h"

namespace fablewick {

void LayoutGroup::Awake() {
    connect(this, &LayoutGroup::changed, &Host(), &Node::InvalidateLayout);
    Host().InvalidateLayout();
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = Host().Children();
    std::erase_if(members, [](const Node* child) { return !child->IsActive() || child->IgnoresLayout(); });
    for (Node* member : members)
        Settle(*member);
    return members;
}

void LayoutGroup::Settle(Node& child) {
    child.SettleLayout();
}

// A missing entry counts as 0, so an empty or short list means no padding on those sides.
QMarginsF LayoutGroup::Padding() const {
    return {padding_.value(0), padding_.value(1), padding_.value(2), padding_.value(3)};
}

QSizeF LayoutGroup::Room() const {
    return Host().Size().shrunkBy(Padding());
}

qreal LayoutGroup::Lead(Qt::Orientation axis) const {
    const bool horizontal = axis == Qt::Horizontal;
    if (align_.testFlag(horizontal ? Qt::AlignHCenter : Qt::AlignVCenter))
        return 0.5;
    return align_.testFlag(horizontal ? Qt::AlignRight : Qt::AlignBottom) ? 1 : 0;
}

void LayoutGroup::Put(Node& child, QPointF offset) const {
    child.anchorMin_ = child.anchorMax_ = {0, 1};
    child.sizeDelta_ = child.Size();
    // The anchors sit at the parent's upper-left corner, y runs upwards, and the position is that
    // of the pivot. With padding 16 and 12 and no offset, a child of 100 by 40 with its pivot in
    // the middle lands at 66, -32.
    child.SetAnchoredPosition({Padding().left() + offset.x() + child.Pivot().x() * child.Width(),
                               -Padding().top() - offset.y() - (1 - child.Pivot().y()) * child.Height()});
}

bool LinearLayout::Fills(const Node& child) const {
    return fill_ && !(axis_ == Qt::Vertical ? child.FitsWidth() : child.FitsHeight());
}

QSizeF LinearLayout::PreferredSize() const {
    const std::vector<Node*> members = Members();
    qreal along = members.empty() ? 0 : Spacing() * qreal(members.size() - 1);
    qreal across = 0;
    for (const Node* member : members) {
        along += Turned(member->Size()).width();
        across = std::max(across, Turned(member->Size()).height());
    }
    return Turned({along, across}).grownBy(Padding());
}

void LinearLayout::Arrange() {
    const std::vector<Node*> members = Members();
    const QSizeF room = Turned(Room());
    const auto resize = [&](Node& child, qreal along) {
        child.SetSize(Turned({along, Fills(child) ? room.height() : Turned(child.Size()).height()}));
        // A new breadth can change the child's length, as with wrapped text, so sizes are read
        // again after this.
        Settle(child);
    };

    // Starts with one spacing too many, for each member takes one off although the last needs
    // none. Room 300, spacing 10, two children of 100 and a flexible one: 310 - 110 - 110 - 10
    // leaves 80.
    qreal spare = room.width() + Spacing();
    qreal shares = 0;
    for (Node* member : members) {
        resize(*member, Turned(member->Size()).width());
        spare -= Spacing() + (member->Flex() > 0 ? 0 : Turned(member->Size()).width());
        shares += member->Flex();
    }

    const Qt::Orientation crossAxis = axis_ == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    qreal along = shares > 0 ? 0 : spare * Lead(axis_);
    for (Node* member : members) {
        // The shares wait for this second pass, when the fixed sizes are known; in a crowded group
        // they come to 0.
        if (member->Flex() > 0)
            resize(*member, std::max(spare, 0.0) * member->Flex() / shares);
        const QSizeF size = Turned(member->Size());
        const QSizeF offset = Turned({along, (room.height() - size.height()) * Lead(crossAxis)});
        Put(*member, {offset.width(), offset.height()});
        along += size.width() + Spacing();
    }
}

std::pair<std::vector<QPointF>, QSizeF> GridLayout::Flow(const std::vector<Node*>& members) const {
    constexpr qreal tolerance = 0.01;
    std::vector<QPointF> places;
    QSizeF extent(0, 0);
    QPointF next;
    for (const Node* member : members) {
        // The first child of a row stays there even if it is wider than the room, or a needless
        // gap would open above it.
        if (next.x() > 0 && next.x() + member->Width() > Room().width() + tolerance)
            next = {0, extent.height() + Spacing()};
        places.push_back(next);
        extent = extent.expandedTo({next.x() + member->Width(), next.y() + member->Height()});
        next.rx() += member->Width() + Spacing();
    }
    return {places, extent};
}

QSizeF GridLayout::PreferredSize() const {
    return Flow(Members()).second.grownBy(Padding());
}

void GridLayout::Arrange() {
    const std::vector<Node*> members = Members();
    const auto [places, extent] = Flow(members);
    const QSizeF spare = Room() - extent;
    const QPointF lead(spare.width() * Lead(Qt::Horizontal), spare.height() * Lead(Qt::Vertical));
    for (std::size_t i = 0; i < members.size(); ++i)
        Put(*members[i], lead + places[i]);
}

void LayoutGroup::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const LayoutGroup&>(source);
    padding_ = from.padding_;
    spacing_ = from.spacing_;
    align_ = from.align_;
}

void LinearLayout::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    LayoutGroup::CopyFrom(source, parts);
    const auto& from = static_cast<const LinearLayout&>(source);
    // The axis is left out, for the constructor of the concrete layout fixes it.
    fill_ = from.fill_;
}

} // namespace fablewick
