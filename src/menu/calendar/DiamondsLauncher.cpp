/*
 * Flies a reward's icons in two stages: a burst from the cell onto rings, then a flight to the
 * target. Play fills a pool with hidden icons, and LaunchRings starts one LaunchRing routine for
 * each ring, which takes icons from the pool and gives each its own SpillAnimation. The icon that
 * empties the pool counts as the last, and its arrival cleans up and reports the end.
 */
#include "menu/calendar/DiamondsLauncher.h"

#include "core/widgets/AnimHelper.h"
#include "core/widgets/Layers.h"
#include "menu/calendar/model/FlightRings.h"
#include "platform/loop/Random.h"
#include "platform/scene/Stage.h"

#include <numbers>
#include <numeric>

namespace fablewick {
namespace {

constexpr double circleDelay = 0.05;
constexpr double diamondDelay = 0.02;
constexpr QSizeF IconSize(128, 128);
constexpr qreal IconScale = 0.35;

constexpr float spillTime = 0.2f;
constexpr float moveTime = 0.5f;
constexpr double delay = 0.05;
/// The share of the burst during which an icon fades in.
constexpr float alphaMultiplayer = 0.5f;

} // namespace

Routine DiamondAnimation::SpillAnimation(QPointF spill, QPointF target, Action onArrival) {
    const QPointF start = Host().WorldPosition();
    const auto burst = [this, start, spill](float progress) {
        Host().SetWorldPosition(start + (spill - start) * Ease::OutQuad(progress));
        // The icon is half visible at a quarter of the burst and fully visible from its middle on.
        Host().setOpacity(std::min(progress / alphaMultiplayer, 1.f));
    };
    const auto fly = [this, spill, target](float progress) {
        Host().SetWorldPosition(spill + (target - spill) * Ease::InCubic(progress));
    };
    co_await AnimHelper::Animate(spillTime, burst);
    co_await Seconds(delay);
    co_await AnimHelper::Animate(moveTime, fly);
    Host().SetActive(false);
    // This stays the last step: for the last icon the action destroys the flight node, and this
    // icon with it.
    onArrival();
}

void DiamondsLauncher::Play(int icons, const Sprite& picture, QPointF start, QPointF target, qreal scale) {
    Stop();
    if (icons <= 0) {
        Run(OnLastDiamondLaunched);
        return Run(OnAnimationFinish);
    }

    flight_ = CanvasOf(Layer::MenuWindows).AddChild("RewardFlight");
    // The pool has the same cap as FlightRings::Share, so the rings use up exactly its icons: 50
    // asked for means 20 in both.
    for (int i = 0; i < std::min(icons, FlightRings::MostIcons); ++i) {
        auto* icon = flight_->AddChild<Picture>("Icon");
        icon->SetActive(false);
        icon->SetBlocksPointer(false);
        icon->SetSprite(picture);
        icon->SetSize(IconSize * IconScale * scale);
        icon->SetWorldPosition(start);
        diamondsPull.push_back(icon);
    }
    const std::vector<int> rings = FlightRings::Share(icons);
    startPosition = start;
    spillPosition = {FlightRings::CenterX(start.x(), int(rings.size()), Stage::ReferenceWidth), start.y()};
    targetPosition = target;
    StartRoutine(LaunchRings(rings));
}

void DiamondsLauncher::Stop() {
    StopAllRoutines();
    diamondsPull.clear();
    if (Node* flight = std::exchange(flight_, nullptr))
        flight->Destroy();
}

Routine DiamondsLauncher::LaunchRings(std::vector<int> rings) {
    // The outermost ring starts first: three rings start with radii of 150, 100 and 50, each 0.05
    // s after the one before.
    for (int ring = int(rings.size()); ring >= 1; --ring) {
        StartRoutine(LaunchRing(rings[ring - 1], FlightRings::circleStep * ring));
        co_await Seconds(circleDelay);
    }
}

Routine DiamondsLauncher::LaunchRing(int icons, qreal radius) {
    std::vector<int> places(icons);
    std::iota(places.begin(), places.end(), 0);
    for (int i = 0; i < icons; ++i) {
        // Swaps in a random place from those not yet used, so that the order looks random but no
        // place is taken twice.
        std::swap(places[i], places[random_.Range(i, icons)]);
        Node* icon = diamondsPull.front();
        diamondsPull.pop_front();
        // The rings run side by side, so the empty pool tells which icon is last, not its ring or
        // index. All flights take equally long, so it also arrives last.
        const bool last = diamondsPull.empty();
        if (last)
            Run(OnLastDiamondLaunched);
        const Action arrive = [this, last] {
            Run(OnDiamondFinish);
            if (last) {
                // Cleaning up comes first, so that a flight started by the finishing action is not
                // torn down here.
                Stop();
                Run(OnAnimationFinish);
            }
        };
        icon->SetActive(true);
        StartRoutine(icon->AddComponent<DiamondAnimation>()->SpillAnimation(
            SpillPoint(places[i], icons, radius), targetPosition, arrive));
        co_await Seconds(diamondDelay / icons);
    }
}

QPointF DiamondsLauncher::SpillPoint(int slot, int icons, qreal radius) {
    if (icons == 1) {
        const qreal distance = std::hypot(startPosition.x(), startPosition.y());
        // A lone icon moves towards the origin by half the radius: from (300, 400) with radius 50
        // the factor is 475 / 500, which gives (285, 380). At the origin there is no direction,
        // and the division would be by zero.
        return distance > 0 ? startPosition * (distance - radius / 2) / distance : startPosition;
    }
    // With 5 icons a slot spans 72 degrees and the shift takes up to 64.8 of them, so neighbours
    // keep at least 7.2 degrees apart.
    const qreal angle = (slot - 0.9 * random_.Unit()) * 2 * std::numbers::pi / icons;
    return spillPosition + QPointF(std::cos(angle), std::sin(angle)) * (radius + random_.Range(-20, 20));
}

} // namespace fablewick
