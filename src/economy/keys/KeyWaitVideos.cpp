/*
 * Lets a rewarded video shorten the wait for a key, and counts such videos within a window of 24
 * hours. A request passes the internet check, the test of the window and its limit, and the video
 * itself; then KeysController::ReduceWaitingTime makes the cut and Announce tells the result.
 * Several of these steps go on in callbacks, so the saved data can change between them. The count
 * and the window's end live in the saved AdData.
 */
#include "economy/keys/KeyWaitVideos.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/net/ExternalController.h"
#include "core/net/TimersController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ads/AdController.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"

namespace fablewick {

AdLoadData& KeyWaitVideos::Allowance() const {
    return GC.DataC->Data.AdData;
}

void KeyWaitVideos::Say(const QString& key) const {
    GC.MenuUI->VisibleLightLoading(false);
    GC.MenuUI->OpenInformationWindow(Localiz::G(key));
}

// The flag covers the internet check alone: either answer clears it before going on, and a second
// request made meanwhile does nothing.
void KeyWaitVideos::Request() {
    if (std::exchange(ReduceWaitingPreparationPerfoming, true))
        return;
    const auto checked = [this](bool online) {
        return Bind(this, [this, online] {
            ReduceWaitingPreparationPerfoming = false;
            online ? CheckWindow() : Say("VideoRewardNeedInternet");
        });
    };
    GC.ExternalC->LightCheckInternetWrapper(checked(true), checked(false), true);
}

void KeyWaitVideos::CheckWindow() {
    GC.MenuUI->VisibleLightLoading(true);
    // An end of 0, as in a fresh save, means that no window was opened yet, so there is no time to
    // compare with the network's.
    const auto end = Saturate<std::int64_t>(Allowance().ReduceKeysWaiting_DayEnd);
    if (end <= 0)
        return Proceed(true);
    GC.TimersC->GetRealDiffInSeconds(end, Bind(this, [this](bool known, int secondsLeft) {
                                         known ? Proceed(secondsLeft == 0) : Say("NeedToSyncTimeText");
                                     }));
}

void KeyWaitVideos::Proceed(bool newWindow) {
    GC.AnalyticsC->SendReduceWaitingTryEvent(Allowance().ReduceKeysWaiting_DayCount + 1);
    // The limit is tested for a running window alone. For a new one the count may still be the old
    // 4, because StartWindow clears it when its answer arrives.
    if (newWindow)
        StartWindow();
    else if (Allowance().ReduceKeysWaiting_DayCount >= ReduceWaitingMaxCount)
        return OpenReduceWaitingLimitWindow();

    if (!GC.AdControl->CheckRewardedVideo())
        return Say("VideoRewardNoVideo");
    GC.AdControl->ShowRewardedVideo(Bind(this, [this](bool watched) {
        if (!watched)
            return Say("VideoRewardError");
        keys_.ReduceWaitingTime(Bind(this, [this](ReduceKeysWaitingResultE result) { Announce(result); }));
    }));
}

void KeyWaitVideos::StartWindow() {
    GC.TimersC->GetFinalTime(86400, Bind(this, [this](std::int64_t end) {
                                 // Without network time the day is measured from the device's UTC
                                 // clock, so a window still opens.
                                 if (end == TimersController::NoTime)
                                     end = GC.platform.clock.UtcNow().Ticks + TicksPerDay;
                                 Allowance().ReduceKeysWaiting_DayCount = 0;
                                 Allowance().ReduceKeysWaiting_DayEnd = double(end);
                             }));
}

void KeyWaitVideos::Announce(ReduceKeysWaitingResultE result) {
    if (result == ReduceKeysWaitingResultE::NothingToReduce)
        return GC.MenuUI->VisibleLightLoading(false);
    if (result == ReduceKeysWaitingResultE::Error)
        return Say("CheckInternetError");
    Say(result == ReduceKeysWaitingResultE::GettingTicket ? "ReduceTicketWaitingResultOneTicket"
                                                          : "ReduceTicketWaitingResultReducing");
    // Reached after a successful cut alone, so a failed one uses up none of the four. The save
    // also stores the finish time that ReduceWaitingTime moved and the window that StartWindow
    // set.
    ++Allowance().ReduceKeysWaiting_DayCount;
    GC.DataC->Save();
    GC.NotificationC->UpdateAllNotifications();
}

void KeyWaitVideos::OpenReduceWaitingLimitWindow() {
    // Cleared at each opening, since closing sends it: a purchase has to be marked before the
    // window closes.
    ReduceWaitingAnalyticsData = {};
    const QString price = Localiz::Price(GC.Shop->GetPurchaserComp()->GetPrice(EShopSection::Keys, 0));
    ReduceWaitingWindowRoot.SetText("Text",
                                    Localiz::G("ReduceWaitingLimitText", {ReduceWaitingMaxCount, price}));
    ReduceWaitingWindowRoot.Show();
    GC.MenuUI->VisibleLightLoading(false);
    GC.MenuUI->LockEscapeHandler();
}

void KeyWaitVideos::BuyTicketsFromReduceWaitingWindow() {
    ReduceWaitingAnalyticsData.PlayerTriedToBuy = true;
    GC.Shop->ActivatePurchaseHandler(EShopSection::Keys, 0, PurchaseSourceEnum::ReduceTicketsWaitingWindow);
}

void KeyWaitVideos::CloseReduceWaitingLimitWindow() {
    GC.AnalyticsC->SendReduceWaitingWindowCloseEvent(ReduceWaitingAnalyticsData);
    ReduceWaitingWindowRoot.Hide();
    GC.MenuUI->UnlockEscapeHandler();
}

} // namespace fablewick
