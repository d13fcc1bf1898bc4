/*
 * Shows the picture of a location, shifts it towards a given side and with the phone's tilt, and
 * holds back the next action while a new picture is seen alone. ChangleLocation starts the pause,
 * AfterPause keeps at most one action for its end, and Update counts the pause down and moves the
 * picture. Both the delayed routine and an early skip end in SkipChangeLocationWaiting.
 */
#include "reader/lines/Backdrop.h"

#include "core/GameController.h"
#include "core/log/OwnDebug.h"
#include "platform/Platform.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

// The early return for a short way also covers a zero distance, which could not be divided by.
QPointF MoveTowards(QPointF from, QPointF to, qreal mostDistance) {
    const QPointF way = to - from;
    const qreal distance = std::hypot(way.x(), way.y());
    return distance <= mostDistance ? to : from + way * (mostDistance / distance);
}

} // namespace

Backdrop::Backdrop(ReaderContext& context) : context_(context) {
    InitDynamicLocation();
}

bool Backdrop::ChangleLocation(const QString& locationId, bool intro) {
    OwnDebug::Log("ChangleLocation " + locationId);
    LocationImage.SetSprite(context_.BC.GetLocationImage(locationId));
    // An intro change returns before the flag is cleared, so the first change outside the intro
    // still counts as the first.
    if (intro || std::exchange(FirstLocationChanginInBook, false))
        return false;
    if (!context_.IsReadAutomatically())
        ChangeLocationTimer = 1.5f;
    return true;
}

void Backdrop::AfterPause(Action action) {
    StopWaiting();
    if (!IsPaused()) {
        action();
        return;
    }
    OwnDebug::Log("ChangeLocationTimer > 0f");
    ChangeLocationWaitingAct = std::move(action);
    ChangeLocationWaitingCor =
        context_.screen.After(ChangeLocationTimer + 0.1, [this] { SkipChangeLocationWaiting(); });
}

void Backdrop::SkipChangeLocationWaiting() {
    // Zeroed first, so an action that calls AfterPause again has its follow-up run at once.
    ChangeLocationTimer = 0;
    ChangeLocationWaitingCor.Stop();
    RunOnce(ChangeLocationWaitingAct);
}

void Backdrop::StopWaiting() {
    ChangeLocationWaitingCor.Stop();
    ChangeLocationWaitingAct = nullptr;
}

void Backdrop::Update(float deltaTime) {
    UpdateDynamicLocation(deltaTime);
    if (IsPaused())
        ChangeLocationTimer -= deltaTime;
}

void Backdrop::InitDynamicLocation() {
    const QSizeF margin = LocationImage.Size() * 0.1;
    LocationImage.SetSize(LocationImage.Size() + margin);
    // A picture 1000 wide grows by 100 and gets an offset size of 85; UpdateDynamicLocation moves
    // it at most half of that, 42.5, to either side, which is less than half the margin, 50.
    DL_OffsetSize = margin * 0.85;
    DL_BasePos = LocationImage.AnchoredPosition();
    OwnDebug::LogFormat("DL_BasePos ({0}, {1})", DL_BasePos.x(), DL_BasePos.y());
    OwnDebug::LogFormat("DL_OffsetSize ({0}, {1})", DL_OffsetSize.width(), DL_OffsetSize.height());
}

void Backdrop::UpdateDynamicLocation(float deltaTime) {
    DL_BaseOffsetCur = MoveTowards(DL_BaseOffsetCur, DL_BaseOffsetReach, 8 * deltaTime);

    // The picture takes the phone's tilt as it first comes, rather than drifting there as the book opens,
    // and follows it slowly from then on.
    if (const std::optional<QPointF> gravity = context_.GC.platform.device.Acceleration()) {
        const QPointF tilt(gravity->x() * -1.4, -gravity->y());
        const QPointF current = DL_AccelOffset.value_or(tilt);
        if (const QPointF gap = tilt - current;
            !DL_AccelOffset || std::abs(gap.x()) > 0.1 || std::abs(gap.y()) > 0.1) {
            const QPointF moved = MoveTowards(current, tilt, 2 * deltaTime);
            // Tilt and base offset each stay within -1 to 1, so their halved sum does too.
            DL_AccelOffset = QPointF(std::clamp(moved.x(), -1.0, 1.0), std::clamp(moved.y(), -1.0, 1.0));
        }
    }

    const QPointF offset = (DL_BaseOffsetCur + DL_AccelOffset.value_or(QPointF())) * 0.5;
    const QPointF position =
        DL_BasePos + QPointF(offset.x() * DL_OffsetSize.width(), offset.y() * DL_OffsetSize.height()) / 2;
    if (position != LocationImage.AnchoredPosition())
        LocationImage.SetAnchoredPosition(position);
}

} // namespace fablewick
