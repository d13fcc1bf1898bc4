#include "reader/screen/AspectCorrection.h"

#include "core/log/OwnDebug.h"
#include "platform/scene/Stage.h"
#include "reader/screen/ReaderContext.h"

namespace fablewick {
namespace {

/// Puts the node as far from a world point as it was from its anchor.
void Pin(Node& node, QPointF point, QPointF offset) {
    node.SetWorldPosition(point);
    node.SetAnchoredPosition(node.AnchoredPosition() + offset);
}

void PinToCorner(QPointF corner, qreal aspectDiff, Node& first, Node& second, Node& portrait) {
    corner.ry() *= 1.007;
    Pin(first, corner, first.AnchoredPosition() / aspectDiff);
    Pin(second, corner, second.AnchoredPosition());
    Pin(portrait, {corner.x(), portrait.WorldPosition().y()}, {portrait.AnchoredPosition().x(), 0});
}

void Move(Node& node, qreal x, qreal y) {
    node.SetLocalPosition(node.LocalPosition() + QPointF(x, y));
}

} // namespace

void AdaptToScreen(ReaderContext& context, Node& balancePlate) {
    const qreal a = context.AspectDiff();
    OwnDebug::LogFormat("aspect diff {0}", a);
    if (std::abs(a - 1) < 0.03)
        return;

    PartFinder& parts = context.parts;
    Node& home = parts.Need(context.topBlock, "HomeButton");
    Node& popup = parts.Need(context.topBlock, "IncreaseResources");
    Node& wallet = parts.Need(context.topBlock, "PremiumResPlate");
    Node& hero = parts.Need(context.sceneRoot, "MainHeroRolBlock");
    Node& other = parts.Need(context.sceneRoot, "SecondRoleBlock");

    if (a > 1) {
        Node& background = parts.Need(context.sceneRoot, "LocationBackground");
        background.SetSize(background.Size() * a);
    }

    const QSizeF half = Stage::Current().World().Size() / 2;
    PinToCorner({-half.width() * 1.02, half.height()}, a, home, parts.Need(context.topBlock, "WarningBlock"),
                hero);
    PinToCorner({half.width(), half.height()}, a, popup, balancePlate, other);

    if (a < 1.09) {
        for (Node* node : {&home, &balancePlate, &parts.Need(hero, "5Agnle"), &parts.Need(other, "5Agnle"),
                           &context.WindowsRoot, &context.textRoot, &wallet})
            node->SetLocalScale(node->LocalScale() * a);
    }
    if (const qreal s = 1 - a; s > 0) {
        Move(hero, -100 * s, 400 * s);
        Move(other, 110 * s, 400 * s);
        Move(context.textRoot, 0, 400 * s - 8);
        Move(popup, 0, 280 * s);
        Move(wallet, 150 * s, 135 * s);
    }
}

} // namespace fablewick
