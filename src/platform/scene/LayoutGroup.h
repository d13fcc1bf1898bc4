#pragma once

#include "platform/scene/NodeComponent.h"

#include <QMargins>
#include <QSizeF>

namespace fablewick {

/// Places the active children of its node. A node with `fitWidth` or `fitHeight` takes the group's size.
class LayoutGroup : public fablewick::NodeComponent {
    Q_OBJECT
    /// Left, top, right, bottom.
    Q_PROPERTY(QList<qreal> padding MEMBER padding_ NOTIFY changed)
    Q_PROPERTY(qreal spacing MEMBER spacing_ NOTIFY changed)
    /// Where the children gather when there is room to spare; the top left unless given.
    Q_PROPERTY(Qt::Alignment align MEMBER align_ NOTIFY changed)

public:
    virtual QSizeF PreferredSize() const = 0;
    virtual void Arrange() = 0;

signals:
    void changed();

protected:
    void Awake() override;

    /// The children that take part, each with its own size settled.
    std::vector<Node*> Members() const;
    static void Settle(Node& child);
    QMarginsF Padding() const;
    QSizeF Room() const;
    qreal Spacing() const { return spacing_; }
    /// The share of the spare room that goes before the children: 0, a half or all.
    qreal Lead(Qt::Orientation axis) const;
    /// Puts a child's upper-left corner that far right of and below the padding's corner.
    void Put(Node& child, QPointF offset) const;

private:
    QList<qreal> padding_;
    qreal spacing_ = 0;
    Qt::Alignment align_;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

class LinearLayout : public fablewick::LayoutGroup {
    Q_OBJECT
    /// The children take the group's whole breadth, unless they fit their own.
    Q_PROPERTY(bool fill MEMBER fill_ NOTIFY changed)

public:
    QSizeF PreferredSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayout(Qt::Orientation axis) : axis_(axis) {}

private:
    /// Turns (along, across) into (width, height), and back.
    QSizeF Turned(QSizeF size) const { return axis_ == Qt::Horizontal ? size : size.transposed(); }
    bool Fills(const Node& child) const;

    Qt::Orientation axis_;
    bool fill_ = false;

protected:
    void CopyFrom(const NodeComponent& source, const CloneParts& parts) override;
};

class VerticalLayout : public fablewick::LinearLayout {
    Q_OBJECT

public:
    VerticalLayout() : LinearLayout(Qt::Vertical) {}
};

class HorizontalLayout : public fablewick::LinearLayout {
    Q_OBJECT

public:
    HorizontalLayout() : LinearLayout(Qt::Horizontal) {}
};

/// Fills row after row with children of their own size: a grid when they are alike, a flow when not.
class GridLayout : public fablewick::LayoutGroup {
    Q_OBJECT

public:
    QSizeF PreferredSize() const override;
    void Arrange() override;

private:
    /// Each member's place, and the size of them all.
    std::pair<std::vector<QPointF>, QSizeF> Flow(const std::vector<Node*>& members) const;
};

} // namespace fablewick
