/*
 * Runs the screen from Launch to the end handler. Update moves Progress from 0 to 1; then the
 * normal edition asks for an advert, while the separate one shows its button. GoOn closes the
 * screen and runs the handler, after the advert's answer or on Skip in the separate edition. In
 * the normal edition Skip pauses the countdown and opens the VIP window.
 */
#include "economy/ads/SponsorScreenUIC.h"

#include "core/GameController.h"
#include "core/texts/Localiz.h"
#include "economy/ads/AdController.h"
#include "economy/ads/RadialFill.h"
#include "economy/ads/Trailer.h"
#include "economy/vip/VIPSubscriptionUIC.h"
#include "menu/MenuUIController.h"
#include "platform/scene/Stage.h"

namespace fablewick {

View& SponsorScreenUIC::GetRootGO() {
    return GameController::IsItSeparateVersion() ? SeparateVersion_RootGO : Normal_RootGO;
}

void SponsorScreenUIC::Launch(Action endHandler) {
    const bool separate = GameController::IsItSeparateVersion();
    EndHandler = std::move(endHandler);
    TimerLength = separate ? 15 : 5;
    Progress = 0;
    Paused = Ended = false;
    isOpenedState = true;

    View& root = GetRootGO();
    // The view is reused, so what the end of the last countdown changed has to be set back.
    root.Part("TimerBack").SetActive(true);
    root.Part("Button").SetActive(!separate);
    if (separate)
        root.Part("Video Player").EnsureComponent<Trailer>();
    root.Show();
    // Returns at once unless isOpenedState is already set, as it is above.
    Adapt();
    ShowProgress();
}

// The screen is drawn for 3:4, and grows until it fills a taller one.
void SponsorScreenUIC::Adapt() {
    if (!isOpenedState)
        return;
    const qreal ratio = Stage::Current().Aspect() / 1.3333334;
    GetRootGO().Root().SetScale(ratio);
    if (ratio > 1.5)
        GetRootGO().Part("MainLabel").SetScale(1 / (std::pow(ratio - 2, 2) + 1));
}

void SponsorScreenUIC::Update(float deltaTime) {
    if (!isOpenedState || Paused || Ended)
        return;
    // Progress is a fraction: with a length of 5, an update of 0.5 seconds adds 0.1.
    Progress = std::min(Progress + deltaTime / TimerLength, 1.f);
    ShowProgress();
    if (Progress < 1)
        return;
    // Keeps the next updates from asking for the advert again.
    Ended = true;
    GetRootGO().Part("TimerBack").SetActive(false);
    GetRootGO().Part("Button").SetActive(GameController::IsItSeparateVersion());
    if (!GameController::IsItSeparateVersion())
        ShowAd();
}

void SponsorScreenUIC::ShowProgress() {
    // The disc empties as the arrow turns: at 0.5 it is half full and the arrow stands at 133.5
    // degrees.
    GetRootGO().Part<RadialFill>("TimerFill").SetFillAmount(1 - Progress);
    GetRootGO().Part("TimerArrow").SetLocalRotation(Progress * 360 - 46.5);
}

void SponsorScreenUIC::ShowAd() {
    GC.AdControl->ShowRewardedVideo(Bind(this, [this](bool shown) {
        After(0.2, [this, shown] {
            GoOn();
            if (!shown)
                GC.MenuUI->OpenInformationWindow(Localiz::G("VideoRewardError"));
        });
    }));
}

void SponsorScreenUIC::Skip() {
    if (GameController::IsItSeparateVersion())
        return GoOn();
    Paused = true;
    GC.MenuUI->VIPUI->Open(EVIPWindowReferer::SponsorWindow);
}

void SponsorScreenUIC::Download() {
    GC.MenuUI->SeparateVersion_OpenFreeVersionPage();
}

void SponsorScreenUIC::GoOn() {
    // False leaves the handler to the next line; with true, Close runs it itself.
    Close(false);
    RunOnce(EndHandler);
}

void SponsorScreenUIC::Close(bool afterBuyingSubscription) {
    GetRootGO().Hide();
    isOpenedState = false;
    if (afterBuyingSubscription)
        RunOnce(EndHandler);
}

} // namespace fablewick
