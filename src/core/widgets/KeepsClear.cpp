#include "core/widgets/KeepsClear.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

namespace fablewick {
namespace {

constexpr qreal Margin = 12;

} // namespace

void KeepsClear::Mark(Node* node) {
    marked_ = node;
}

void KeepsClear::OnEnable() {
    // A window's height is known once its texts are laid out, and it changes as its parts come and go.
    Node::RebuildLayouts();
    Place();
    connect(&Host(), &QQuickItem::heightChanged, this, &KeepsClear::Place, Qt::UniqueConnection);
}

void KeepsClear::OnDisable() {
    disconnect(&Host(), &QQuickItem::heightChanged, this, &KeepsClear::Place);
}

void KeepsClear::Place() {
    Node& frame = Host();
    // Code may have placed the window since it was last moved; only the move is taken back.
    frame.SetAnchoredPosition(frame.AnchoredPosition() + QPointF(0, std::exchange(shift_, 0)));
    Node* screen = frame.Parent();
    if (!marked_ || !marked_->IsShown() || !screen)
        return;
    // In the screen's own coordinates, which run downwards.
    const qreal keepTop = screen->mapFromItem(marked_, QPointF(0, marked_->Height())).y() + Margin;
    const qreal top = screen->mapFromItem(&frame, QPointF()).y() - above_;
    const qreal lowestTop = screen->Height() - Margin - frame.Height() - above_;
    shift_ = std::max(0.0, std::min(keepTop, lowestTop) - top);
    frame.SetAnchoredPosition(frame.AnchoredPosition() - QPointF(0, shift_));
}

} // namespace fablewick
