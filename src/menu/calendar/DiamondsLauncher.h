#pragma once

#include "platform/loop/Component.h"
#include "platform/scene/Picture.h"

#include <deque>

namespace fablewick {

class Random;

/// One flying icon: it bursts out of its cell, pauses, and flies to the balance.
class DiamondAnimation : public NodeComponent {
public:
    Routine SpillAnimation(QPointF spill, QPointF target, Action onArrival);
};

/// Flies a reward's icons from a calendar cell to the top bar. All points are in world units.
class DiamondsLauncher : public Component {
public:
    explicit DiamondsLauncher(Random& random) : random_(random) {}

    /// A flight without icons ends at once, through the same actions.
    void Play(int icons, const Sprite& picture, QPointF start, QPointF target, qreal scale);
    /// Takes a running flight off the screen. No action runs.
    void Stop();

    Action OnDiamondFinish;
    Action OnAnimationFinish;
    Action OnLastDiamondLaunched;

private:
    Routine LaunchRings(std::vector<int> rings);
    Routine LaunchRing(int icons, qreal radius);
    QPointF SpillPoint(int slot, int icons, qreal radius);

    Random& random_;
    QPointer<Node> flight_;
    std::deque<Node*> diamondsPull;
    QPointF startPosition;
    QPointF spillPosition;
    QPointF targetPosition;
};

} // namespace fablewick
