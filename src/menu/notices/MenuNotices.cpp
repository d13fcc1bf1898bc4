/*
 * Opens notices and passes the player's answers on to GameController or the saved data. The
 * social, notification and gender windows go through OpenModal and CloseModal, which also lock and
 * unlock the escape handler. The rate question borrows the menu's general ask window, and the VIP
 * notice takes its turn among the stage's windows.
 */
#include "menu/notices/MenuNotices.h"

#include "core/GameController.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "platform/net/WebAddress.h"

namespace fablewick {

View& MenuNotices::SocialWindow() {
    // Chosen anew at each call, so hiding reaches the window that was shown as long as the foreign
    // mode has not changed between.
    return LocalizController::IsForeignModeActive() ? SocialNetworksEngWindowGO : SocialNetworksWindowGO;
}

void MenuNotices::OpenVKPageFromRewardWindow() {
    GC.MenuUI->OpenVKPageFromFooter();
    RewardSoon();
}

void MenuNotices::OpenFBPageFromRewardWindow() {
    GC.MenuUI->OpenFBPageFromFooter();
    RewardSoon();
}

void MenuNotices::RewardSoon() {
    // Closing comes first, so the escape handler is unlocked again before the reward is given.
    After(0.2, [this] {
        HideSocialNetworksWindow();
        GC.GiveRewardForSocialNetworks();
    });
}

void MenuNotices::OpenVIPChangesWindowGO() {
    GC.platform.stage.Windows().InTurn(this, [this] { VIPChangesWindowRTF.Show(); });
}

void MenuNotices::CloseVIPChangesWindowGO() {
    VIPChangesWindowRTF.Hide();
    // Marked on closing, not on showing: a player who quits with the window still up has not read
    // it yet.
    GC.DataC->Data.Stats.UserHasReadVIPChanges = true;
    GC.DataC->Save();
}

void MenuNotices::OpenRateAndroidWindow() {
    const auto answer = [this](bool rate) {
        Device& device = GC.platform.device;
        if (rate)
            device.OpenUrl("market://details?id=" + PercentEncoded(device.ApplicationId()));
        // Both answers are reported; the store page opens for a yes alone.
        GC.AndroidRateResult(rate);
    };
    GC.MenuUI->OpenAskWindow(Localiz::G("RateWindowAndroidText"), answer,
                             {Localiz::G("RateWindowButtonRate"), Localiz::G("RateWindowButtonLater")});
}

void MenuNotices::OpeniOSAskNotificationsWindow(const QString& text) {
    AskiOSNotificationsWindowRoot.SetText("Text", text);
    OpenModal(AskiOSNotificationsWindowRoot);
}

void MenuNotices::AnswerAboutNotifications(bool allowed) {
    CloseiOSAskNotificationsWindow();
    GC.AskiOSPushNotificationsHandler(allowed);
}

void MenuNotices::OpenAskGenderWindow(bool withNotice) {
    AskGenderWindow.SetText("SmallText", Localiz::G("AskGenderNoticeText"));
    AskGenderWindow.Part("SmallText").SetActive(withNotice);
    OpenModal(AskGenderWindow);
}

void MenuNotices::ChooseGender(const QString& answer) {
    // The window stays open and the escape handler locked until CloseAskGenderWindow is called.
    GC.ChooseGenderHandler(answer);
}

void MenuNotices::OpenModal(View& window) {
    GC.MenuUI->LockEscapeHandler();
    window.Show();
}

void MenuNotices::CloseModal(View& window) {
    GC.MenuUI->UnlockEscapeHandler();
    window.Hide();
}

} // namespace fablewick
