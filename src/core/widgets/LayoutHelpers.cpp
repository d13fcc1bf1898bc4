/*
 * Adjusts the size, place, anchors or alignment of the node that each helper sits on. Helpers
 * built on EveryFrame run Apply at the start and again on each update, so they can follow changes
 * in content, parent or target; the others act once, in Awake or Start. The size fitters share
 * Bounds for measuring. The CopyFrom methods let the base class copy first and then carry over the
 * helper's own settings.
 */
#include "core/widgets/LayoutHelpers.h"

#include "core/GameController.h"
#include "core/widgets/HelpUI.h"
#include "menu/MenuUIController.h"

namespace fablewick {
namespace {

/// Unlike QRectF's union, this counts a rectangle without area too.
struct Bounds {
    // Starting from inverted infinities, the first Add sets all four edges: a corner at (10, 5)
    // with size 20 by 0 gives x from 10 to 30 and y from 5 to 5.
    qreal minX = qInf();
    qreal maxX = -qInf();
    qreal minY = qInf();
    qreal maxY = -qInf();

    void Add(QPointF corner, QSizeF size) {
        minX = std::min(minX, corner.x());
        maxX = std::max(maxX, corner.x() + size.width());
        minY = std::min(minY, corner.y());
        maxY = std::max(maxY, corner.y() + size.height());
    }

    void AddDescendants(const Node& node) {
        for (const Node* child : node.Children()) {
            Add(child->AnchoredPosition(), child->Size());
            AddDescendants(*child);
        }
    }
};

} // namespace

void OneLineTextAlign::Apply() {
    // A label with no lines counts as one-line too; a host that is not a label is left alone.
    if (auto* label = qobject_cast<Label*>(&Host()))
        label->SetAlignment(label->LineCount() < 2 ? oneLineAlignment : multiLineAlignment);
}

void MyContentSizeFitter::Apply() {
    // Without children the bounds would stay infinite, and the width would come out as minus
    // infinity.
    if (Host().ChildCount() == 0)
        return Host().SetSize({0, 0});
    Bounds bounds;
    for (const Node* child : Host().Children())
        bounds.Add(child->LocalPosition(), child->Size());
    Host().SetWidth(bounds.maxX - bounds.minX);
}

void MyContentSizeFitterV2::Apply() {
    // The flag is set only after a measurement, so a node still without children gets size zero
    // and is tried again in the next frame.
    if (setuped)
        return;
    if (Host().ChildCount() == 0)
        return Host().SetSize({0, 0});
    Bounds bounds;
    bounds.AddDescendants(Host());
    Host().SetAnchoredPosition({bounds.minX, bounds.minY});
    Host().SetSize({bounds.maxX - bounds.minX, bounds.maxY - bounds.minY});
    setuped = true;
}

void MyEnvelopeParent::Apply() {
    const Picture* image = HelpUI::Img(&Host());
    const Sprite sprite = image ? image->GetSprite() : Sprite();
    // Once a sprite has been seen, the node goes on covering its parent, as a square if the sprite
    // is gone. A 200 by 100 sprite in a 300 by 300 parent gives 600 by 300.
    enveloping_ |= bool(sprite);
    if (enveloping_) {
        const QSizeF proportions = sprite ? sprite.Size() : QSize(1, 1);
        Host().SetSize(proportions.scaled(Host().Parent()->Size(), Qt::KeepAspectRatioByExpanding));
    }
}

void MyLayoutElement::Apply() {
    // A disabled cap is passed as 0. Fitting is only ever switched on here, so clearing a flag
    // later does not switch it off.
    Host().SetMaxSize({maxWidthEnable ? maxWidth : 0, maxHeightEnable ? maxHeight : 0});
    if (maxHeightEnable && !Host().FitsHeight())
        Host().SetFitHeight(true);
    if (maxWidthEnable && !Host().FitsWidth())
        Host().SetFitWidth(true);
}

void CustomSafeArea::Start() {
    const bool tall = GameController::instance && GameController::instance->MenuUI->iPhoneXMode;
    const QRectF insets = tall ? iphoneXOffset : defaultOffset;
    // The first pair is left and bottom, the second right and top, negated: a rectangle of 10, 20,
    // 30, 40 gives {10, 40} and {-30, -20}.
    Host().SetOffsets({insets.x(), insets.height()}, {-insets.width(), -insets.y()});
}

void SafeRect::Awake() {
    // In fractions of the screen, with y upwards.
    constexpr QRectF area(0, 0, 1, 1);
    Host().SetAnchorMin({area.x(), ignoreBotOffset ? 0 : area.y()});
    Host().SetAnchorMax({area.x() + area.width(), ignoreTopOffset ? 1 : area.y() + area.height()});
}

void SizeBy::Apply() {
    // A target 100 high at y -50 with a bottom of 10 gives 160; without a target the height stays
    // as it is.
    if (target)
        Host().SetHeight(target->Height() - target->LocalPosition().y() + bottom);
}

void EnableMenu::Start() {
    if (MenuGO)
        MenuGO->SetActive(true);
}

void OneLineTextAlign::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    EveryFrame::CopyFrom(source, parts);
    // The cast checks nothing, so the source must be of this very class.
    const auto& from = static_cast<const OneLineTextAlign&>(source);
    oneLineAlignment = from.oneLineAlignment;
    multiLineAlignment = from.multiLineAlignment;
}

void MyLayoutElement::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    EveryFrame::CopyFrom(source, parts);
    const auto& from = static_cast<const MyLayoutElement&>(source);
    maxHeightEnable = from.maxHeightEnable;
    maxHeight = from.maxHeight;
    maxWidthEnable = from.maxWidthEnable;
    maxWidth = from.maxWidth;
}

void CustomSafeArea::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const CustomSafeArea&>(source);
    defaultOffset = from.defaultOffset;
    iphoneXOffset = from.iphoneXOffset;
}

void SafeRect::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const SafeRect&>(source);
    ignoreBotOffset = from.ignoreBotOffset;
    ignoreTopOffset = from.ignoreTopOffset;
}

void SizeBy::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    EveryFrame::CopyFrom(source, parts);
    const auto& from = static_cast<const SizeBy&>(source);
    target = parts(from.target);
    bottom = from.bottom;
}

void EnableMenu::CopyFrom(const NodeComponent& source, const CloneParts& parts) {
    NodeComponent::CopyFrom(source, parts);
    const auto& from = static_cast<const EnableMenu&>(source);
    MenuGO = parts(from.MenuGO);
}

} // namespace fablewick
