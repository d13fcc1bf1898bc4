#include "reader/screen/AspectCorrection.h"

#include "core/log/OwnDebug.h"
#include "platform/scene/Stage.h"
#include "reader/screen/ReaderContext.h"

#include <utility>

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

void Shift(Node& node, qreal x) {
    node.SetWorldPosition(node.WorldPosition() + QPointF(x, 0));
}

/// The node's left and right edges in the world, as far out as its scale takes them.
std::pair<qreal, qreal> WorldEdges(const Node& node) {
    const Node& world = Stage::Current().World();
    const QRectF rect = node.mapRectToItem(&world, node.boundingRect());
    const qreal middle = world.Width() / 2;
    return {rect.left() - middle, rect.right() - middle};
}

/// How far the middle of the node lies below that of the other, in the world.
qreal Below(const Node& node, const Node& other) {
    const Node& world = Stage::Current().World();
    return node.mapRectToItem(&world, node.boundingRect()).center().y() -
           other.mapRectToItem(&world, other.boundingRect()).center().y();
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
    const qreal homeBefore = home.WorldPosition().x();
    const qreal leftCorner = -half.width() * 1.02;
    PinToCorner({leftCorner, half.height()}, a, home, parts.Need(context.topBlock, "WarningBlock"), hero);
    PinToCorner({half.width(), half.height()}, a, popup, balancePlate, other);

    if (a > 1) {
        // The text keeps its width on a wider screen, and the portraits stand by its edges as on a phone.
        const auto [left, right] = WorldEdges(context.textRoot);
        Shift(hero, left - leftCorner);
        Shift(other, right - half.width());
        // The wallet keeps beside the home button, and both plates stand on its line.
        Shift(wallet, home.WorldPosition().x() - homeBefore);
        for (Node* plate : {&wallet, &balancePlate})
            plate->SetWorldPosition(plate->WorldPosition() + QPointF(0, Below(*plate, home)));
    }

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
