/*
 * Decides when to ask for a rating, an entry into the community or the permission for notices, and
 * pays the rewards that go with them. The triggers test counters and flags in the saved stats,
 * then queue their window through InTurn. Since a window may wait behind others, the rating and
 * notice questions test their flag again when their turn comes. The flags change in memory and
 * reach the disk with the next save, such as the one that ChangeCurrencies makes.
 */
#include "core/GameController.h"

#include "core/analytics/AB_Controller.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/net/ServerManager.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "platform/Platform.h"
#include "platform/services/Device.h"
#include "social/Social_Module.h"

namespace fablewick {

namespace {

constexpr int DefaultChaptersBeforeRating = 5;
constexpr int ChaptersBeforeCommunity = 3;
constexpr int RewardDiamonds = 10;
constexpr float SecondsBeforePushReward = 5;
constexpr float SecondsBeforeMeasuringConsent = 3;

} // namespace

void GameController::AskAboutRateTrigger() {
    const int configured = ServerM->JSONData->AB_AskRateWindowChapterN;
    // Zero or a negative number in the catalogue means that nothing was configured, and the
    // default applies.
    const int threshold = configured > 0 ? configured : DefaultChaptersBeforeRating;
    UserStats& stats = DataC->Data.Stats;
    // With a threshold of 5, a count of 4 returns and a count of 5 asks. One cancelled window
    // still allows another question; the second ends them.
    if (stats.PlayerConfirmedRate || stats.ChaptersFromAskRate < threshold || stats.RateWindowCancelCount > 1)
        return;
    // The reference to the stats may be kept while the question waits, because loading a state
    // assigns into the same Data object.
    InTurn([this, &stats, threshold] {
        if (stats.PlayerConfirmedRate)
            return;
        if (GetPlatform() == PlatformKind::Android)
            return MenuUI->OpenRateAndroidWindow();
        const auto onAnswer = [this, &stats, threshold](bool rate) {
            // The event describes the first question only, so an answer given after a cancelled
            // window is not sent.
            if (stats.RateWindowCancelCount == 0)
                AnalyticsC->SendPrimaryAskRateEvent(rate, threshold);
            stats.PlayerConfirmedRate = true;
        };
        MenuUI->OpenAskWindow(Localiz::G("RateWindowText"), onAnswer,
                              {Localiz::G("RateWindowButtonRate"), Localiz::G("RateWindowButtonLater")});
    });
}

void GameController::AndroidRateResult(bool answer) {
    OwnDebug::Log(Format("AndroidRateResult {0}", answer));
    DataC->Data.Stats.PlayerConfirmedRate = true;
}

void GameController::AskAboutSocialTrigger() {
    const UserStats& stats = DataC->Data.Stats;
    // An enabled social module gets every call and decides for itself; the chapter count and the
    // native window serve only when it is off.
    if (Social_ModuleC->Enabled())
        Social_ModuleC->OnPassChapter(stats.TotalChaptersCount, [] {});
    else if (stats.ChaptersFromAskSocial >= ChaptersBeforeCommunity)
        ShowNativeJoinSocialGroupWindow();
}

void GameController::ShowNativeJoinSocialGroupWindow() {
    // The flag is set when the window is queued, not when it shows, so a second trigger in the
    // meantime queues nothing.
    if (!std::exchange(DataC->Data.Stats.PlayerWasShownSocial, true))
        InTurn([this] { MenuUI->ShowSocialNetworksWindow(); });
}

void GameController::GiveRewardForSocialNetworks() {
    GiveRewardOnce(DataC->Data.Stats.PlayerHasGotRewardForSocialNetworks);
}

void GameController::AskAboutPushTrigger(AskAboutPushTypeE reason, const Action& action) {
    if (GetPlatform() == PlatformKind::Android)
        Run(action);
    if (DataC->Data.Stats.PlayerConfirmedPush ||
        ABC->GetABNotifyWindowLocation() == AB_NotifWindowLocationValues::FirstLaunch)
        return;
    // The value of the reason is the index, so a new reason needs its text at the same position.
    constexpr const char* reasons[] = {"AskAboutPushText1", "AskAboutPushText2", "AskAboutPushText3"};
    const QString text = Localiz::G("AskAboutPushGenericPattern", {Localiz::G(reasons[int(reason)])});
    // One question is enough for the reasons that come together, as at the end of a book.
    if (std::exchange(pushQuestionWaits_, true))
        return;
    InTurn([this, text] {
        // Cleared as soon as the turn comes, even if no window follows, so that a later reason can
        // queue a question again.
        pushQuestionWaits_ = false;
        if (!DataC->Data.Stats.PlayerConfirmedPush)
            MenuUI->OpeniOSAskNotificationsWindow(text);
    });
}

void GameController::AskiOSPushNotificationsHandler(bool answer) {
    // A refusal leaves no mark here, so a later trigger may ask again.
    if (!answer)
        return;
    // Android 13 and later ask once more, in the phone's own words, before any notice may show.
    if (GetPlatform() == PlatformKind::Android)
        return NotificationC->RequestPermission(Bind(this, [this](bool allowed) {
            if (allowed)
                ConfirmPush();
        }));
    ConfirmPush();
}

void GameController::ConfirmPush() {
    DataC->Data.Stats.PlayerConfirmedPush = true;
    NotificationC->UpdateAllNotifications();
    if (!IsItSeparateVersion())
        AnalyticsC->ProductAnalyticsSDK().StartPush();
    StartRoutine(DelaySmth([this] { GiveRewardForiOSNotificationsEnabling(); }, SecondsBeforePushReward));
}

void GameController::GiveRewardForiOSNotificationsEnabling() {
    GiveRewardOnce(DataC->Data.Stats.PlayerHasGotRewardForNotificationsEnabled);
}

// The caller passes the flag that belongs to its reward. It is set before the balance changes, so
// the save inside ChangeCurrencies writes the flag and the diamonds together, and a repeated call
// pays nothing.
void GameController::GiveRewardOnce(bool& wasGiven) {
    if (std::exchange(wasGiven, true))
        return;
    DataC->ChangeCurrencies(RewardDiamonds, 0, false);
    InTurn([this] { MenuUI->OpenInformationWindow(Localiz::G("SocialNetworkResult")); });
}

void GameController::InTurn(Action open) {
    platform.stage.Windows().InTurn(this, std::move(open));
}

void GameController::CheckMeasureConsent() {
    // Reading and clearing the request in one step gives one measurement per request, however
    // often this is called.
    if (!std::exchange(WeNeedToMeasureNotifyConsent, false))
        return;
    After(SecondsBeforeMeasuringConsent, [this] {
        // Both states are read after the delay, so the event carries what holds by then and not
        // what held when the check was asked for.
        const bool enabled = NotificationC->IsNotificationsEnabled();
        const bool allowed = NotificationC->IsNotificationsAllowed();
        const QString location =
            AB_Controller::GroupName(ABTestsIDE::NotifWindowLocation, int(ABC->GetABNotifyWindowLocation()));
        AnalyticsC->SendMeasureNotificationsEvent(enabled, allowed, location);
        OwnDebug::Log(Format("!!! MeasureNotificationConsent {0} {1}", enabled, allowed));
    });
}

} // namespace fablewick
