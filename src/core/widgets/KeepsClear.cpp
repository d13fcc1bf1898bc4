#include "core/widgets/KeepsClear.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

namespace fablewick {
namespace {

constexpr qreal Margin = 12;
/// A window shrinks no further: its texts would grow too small to read.
constexpr qreal SmallestScale = 0.85;
constexpr const char* FitScaleProperty = "keepsClearScale";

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

qreal KeepsClear::FitScale(const Node& node) {
    const QVariant scale = node.property(FitScaleProperty);
    return scale.isValid() ? scale.toReal() : 1.0;
}

void KeepsClear::Place() {
    Node& frame = Host();
    // Code may have placed the window since it was last moved; only the move and the shrinking are taken
    // back.
    frame.SetAnchoredPosition(frame.AnchoredPosition() + QPointF(0, std::exchange(shift_, 0)));
    SetFitScale(frame, 1);
    Node* screen = frame.Parent();
    if (!marked_ || !marked_->IsShown() || !screen)
        return;
    // In the screen's own coordinates, which run downwards.
    const qreal keepTop = screen->mapFromItem(marked_, QPointF(0, marked_->Height())).y() + Margin;
    const qreal top = screen->mapFromItem(&frame, QPointF()).y() - above_;
    const qreal room = screen->Height() - Margin - keepTop;
    const qreal height = frame.Height() + above_;
    if (height <= room) {
        shift_ = std::max(0.0, keepTop - top);
    } else {
        // Too tall for the room below: it shrinks, a little at most, about its pivot, and stands as low as it
        // may.
        const qreal scale = std::max(SmallestScale, room / height);
        SetFitScale(frame, scale);
        const qreal pivot = top + above_ + (1 - frame.Pivot().y()) * frame.Height();
        const qreal fittedTop = std::min(keepTop, screen->Height() - Margin - height * scale);
        shift_ =
            std::max(0.0, fittedTop + (above_ + (1 - frame.Pivot().y()) * frame.Height()) * scale - pivot);
    }
    frame.SetAnchoredPosition(frame.AnchoredPosition() - QPointF(0, shift_));
}

void KeepsClear::SetFitScale(Node& frame, qreal scale) {
    if (FitScale(frame) == scale)
        return;
    // A pop-in that runs grows the window to this scale instead of to 1.
    frame.setProperty(FitScaleProperty, scale);
    frame.SetScale(scale);
}

} // namespace fablewick
