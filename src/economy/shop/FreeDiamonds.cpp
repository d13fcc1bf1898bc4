/*
 * Takes a request from the connection check through the time window and the video to the diamond,
 * each step going on in the callback of the one before. The count and the end of the window live
 * in the saved data. The getters measure the window by the local clock, while CheckWindow asks for
 * network time before it lets a video start.
 */
#include "economy/shop/FreeDiamonds.h"

#include "core/GameController.h"
#include "core/net/ExternalController.h"
#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ads/AdController.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "platform/base/Numbers.h"
#include "story/BookController.h"

namespace fablewick {

AdLoadData& FreeDiamonds::Allowance() const {
    return GC.DataC->Data.AdData;
}

void FreeDiamonds::Say(const QString& key) const {
    GC.MenuUI->OpenInformationWindow(Localiz::G(key));
}

int FreeDiamonds::GetFreeDiamondSeconds() const {
    // The end is saved as a double; 0 or less means that no window has been started.
    const auto end = Saturate<std::int64_t>(Allowance().GetDiamonds_DayEnd);
    return end > 0 ? GC.TimersC->GetLocalDiffInSeconds(end) : 0;
}

int FreeDiamonds::GetAvailableDiamondsCount() const {
    // A count from a window that has ended is ignored here and reset only by StartWindow. With 3
    // taken, 5 are left while the window runs and 8 after it.
    const int taken = GetFreeDiamondSeconds() > 0 ? Allowance().GetDiamonds_DayCount : 0;
    return BONUS_DIAMONDS_COUNT - std::clamp(taken, 0, BONUS_DIAMONDS_COUNT);
}

void FreeDiamonds::Request(Action onRewarded) {
    // Runs only after a reward. A new request replaces the handler of an earlier one.
    onRewarded_ = std::move(onRewarded);
    GC.ExternalC->LightCheckInternetWrapper(Bind(this, [this] { CheckWindow(); }),
                                            Bind(this, [this] { Say("VideoRewardNeedInternet"); }), true);
}

void FreeDiamonds::CheckWindow() {
    // Until network time has answered, a second tap must not start a second request.
    GC.MenuUI->VisibleLightLoading(true);
    const auto end = Saturate<std::int64_t>(Allowance().GetDiamonds_DayEnd);
    // There is no end to compare yet, and StartWindow fetches network time itself.
    if (end <= 0)
        return StartWindow();
    GC.TimersC->GetRealDiffInSeconds(end, Bind(this, [this](bool known, int secondsLeft) {
                                         // StartWindow hides the loading sign in its own callback,
                                         // so only the other two outcomes hide it below.
                                         if (known && secondsLeft <= 0)
                                             return StartWindow();
                                         GC.MenuUI->VisibleLightLoading(false);
                                         known ? ShowVideo() : Say("NeedToSyncTimeText");
                                     }));
}

void FreeDiamonds::StartWindow() {
    GC.TimersC->GetFinalTime(86400, Bind(this, [this](std::int64_t end) {
                                 GC.MenuUI->VisibleLightLoading(false);
                                 if (end == TimersController::NoTime)
                                     return Say("NeedToSyncTimeText");
                                 // Count and end change together, and only once the time is known;
                                 // a failure leaves the old window as it was.
                                 Allowance().GetDiamonds_DayCount = 0;
                                 Allowance().GetDiamonds_DayEnd = double(end);
                                 ShowVideo();
                             }));
}

void FreeDiamonds::ShowVideo() {
    if (Allowance().GetDiamonds_DayCount >= BONUS_DIAMONDS_COUNT) {
        // Rounded up to whole hours: 3600 seconds give 1, 3601 give 2.
        const int hours = (GetFreeDiamondSeconds() + 3599) / 3600;
        return GC.MenuUI->OpenInformationWindow(
            Localiz::G("GetFreeDiamondsLimitText", {BONUS_DIAMONDS_COUNT, hours}));
    }
    if (!GC.AdControl->CheckRewardedVideo())
        return Say("VideoRewardNoVideo");
    GC.AdControl->ShowRewardedVideo(
        Bind(this, [this](bool watched) { watched ? Reward() : Say("VideoRewardError"); }));
}

void FreeDiamonds::Reward() {
    // Counted before the remainder is worked out, so the message after the third video says 5.
    ++Allowance().GetDiamonds_DayCount;
    if (const int left = GetAvailableDiamondsCount(); left > 0) {
        GC.MenuUI->OpenInformationWindow(Localiz::G("GetFreeDiamondsSuccessTextRemain", {left}));
    } else {
        GC.MenuUI->OpenInformationWindow(Localiz::G("GetFreeDiamondsSuccessTextNotRemain"), {}, [this] {
            GC.AskAboutPushTrigger(AskAboutPushTypeE::RestoringDiamonds, {});
        });
    }
    // The balance changes before the choice is reloaded, so that the choice is built with the new
    // diamond.
    GC.DataC->ChangeCurrencies(1, 0, true);
    GC.NotificationC->UpdateAllNotifications();
    GC.BookC->ReloadChoiceIfItsActive();
    RunOnce(onRewarded_);
}

} // namespace fablewick
