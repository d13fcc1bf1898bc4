#include "menu/main/NearestUpdate.h"

#include "core/GameController.h"
#include "core/net/TimersController.h"
#include "menu/main/BookFacts.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

constexpr float CheckSeconds = 300;
constexpr float OverdueCheckSeconds = 120;

} // namespace

void NearestUpdate::Track(std::optional<UINearestBookTimer> timer) {
    TrackingBookTimer = std::move(timer);
    if (TrackingBookTimer)
        TrackingBookTimer->CheckTimer =
            TrackingBookTimer->UpdateTime == overdue_ ? OverdueCheckSeconds : CheckSeconds;
}

void NearestUpdate::Update(float deltaTime) {
    if (!TrackingBookTimer)
        return;
    UINearestBookTimer& timer = *TrackingBookTimer;
    if (timer.WaitingUserExitBook) {
        timer.WaitingUserExitBook = GC.BookC->IsOpeningRightNow;
        return;
    }
    timer.CheckTimer -= deltaTime;
    if (timer.CheckTimer <= 0)
        Check(timer);
}

void NearestUpdate::Check(UINearestBookTimer& timer) {
    if (timer.TxtComp)
        timer.TxtComp->SetText(UpdateCountdown(timer.UpdateTime, false, GC));
    if (GC.TimersC->GetLocalDiffInSeconds(timer.UpdateTime.Ticks, false, true) > 0) {
        timer.CheckTimer = CheckSeconds;
    } else if (GC.BookC->IsOpeningRightNow) {
        timer.WaitingUserExitBook = true;
    } else {
        timer.CheckTimer = OverdueCheckSeconds;
        overdue_ = timer.UpdateTime;
        GC.UpdateJSONInfo();
    }
}

} // namespace fablewick
