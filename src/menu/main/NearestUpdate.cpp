/*
 * Tracks one locked book, refreshes its countdown label at intervals and reloads the catalogue
 * once its update is due. Track replaces the record and sets the first wait; Update spends that
 * wait and calls Check, which sets the next one. A reload that falls due while a book is open is
 * put off until the reader leaves it.
 */
#include "menu/main/NearestUpdate.h"

#include "core/GameController.h"
#include "core/net/TimersController.h"
#include "menu/main/BookFacts.h"
#include "platform/Platform.h"
#include "story/BookController.h"

namespace fablewick {
namespace {

constexpr float CheckSeconds = 300;
constexpr float OverdueCheckSeconds = 120;
const TimeSpan FarAhead = TimeSpan::FromDays(1);

} // namespace

void NearestUpdate::Track(std::optional<UINearestBookTimer> timer) {
    TrackingBookTimer = std::move(timer);
    // If the catalogue still gives the time for which it was last reloaded, the update is late,
    // and the shorter wait applies.
    if (TrackingBookTimer)
        TrackingBookTimer->CheckTimer =
            TrackingBookTimer->UpdateTime == overdue_ ? OverdueCheckSeconds : CheckSeconds;
}

void NearestUpdate::Update(float deltaTime) {
    if (!TrackingBookTimer)
        return;
    UINearestBookTimer& timer = *TrackingBookTimer;
    if (timer.WaitingUserExitBook) {
        // CheckTimer is already at or below zero here, so Check runs on the frame after the closed
        // book is noticed.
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
    const int secondsLeft = GC.TimersC->GetLocalDiffInSeconds(timer.UpdateTime.Ticks, false, true);
    // Beyond a thousand days the difference reads 0 as well, and that update is anything but due.
    const bool farAhead = secondsLeft == 0 && timer.UpdateTime - GC.platform.clock.UtcNow() > FarAhead;
    if (secondsLeft > 0 || farAhead) {
        timer.CheckTimer = CheckSeconds;
    } else if (GC.BookC->IsOpeningRightNow) {
        timer.WaitingUserExitBook = true;
    } else {
        timer.CheckTimer = OverdueCheckSeconds;
        // Noted before the reload, so that a Track that follows can recognise the same time. Track
        // also replaces the record behind timer, which must therefore not be used after the call.
        overdue_ = timer.UpdateTime;
        GC.UpdateJSONInfo();
    }
}

} // namespace fablewick
