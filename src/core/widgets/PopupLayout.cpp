/*
 * Sizes and places the panel at the start and again on each update, so it follows a change of the
 * world's size.
 */
#include "core/widgets/PopupLayout.h"

#include "platform/scene/Stage.h"

namespace fablewick {

void BasePopupLayout::Update(float) {
    // Margins count on both sides: a world 1000 wide with xMargins of -50 leaves room for 900.
    const QSizeF room = Stage::Current().World().Size() + 2 * QSizeF(xMargins, yMargins);
    Node& notification = Host();
    notification.SetSize(QSizeF(desiredWithd, desiredHeight).boundedTo(room));
    notification.SetAnchoredPosition({0, yMargins});
}

void BasePopupLayout::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const BasePopupLayout&>(source);
    desiredWithd = from.desiredWithd;
    desiredHeight = from.desiredHeight;
    xMargins = from.xMargins;
    yMargins = from.yMargins;
}

} // namespace fablewick
