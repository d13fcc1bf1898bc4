/*
 * Shows the VIP sales window and records what the player does during each visit. Open makes an
 * internet check before Show fills the window with carousel, price and terms. Show also starts a
 * visit record in GC.Shop, which scrolling, Subscribe and Update add to and Close sends to
 * analytics. If the sponsor screen asked for the window, its Continue runs on Close, or straight
 * away when the check fails.
 */
#include "economy/vip/VIPSubscriptionUIC.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/net/ExternalController.h"
#include "core/net/ServerManager.h"
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/sound/SoundC.h"
#include "core/texts/Localiz.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/shop/ShopInfo.h"
#include "economy/vip/VIPCarousel.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"

namespace fablewick {

void VIPSubscriptionUIC::Open(EVIPWindowReferer referer) {
    if (GameController::IsItSeparateVersion())
        return;
    // Without a connection neither Show nor the Close after it takes place, so the sponsor screen
    // has to be continued from here.
    const auto offline = [this, referer] {
        GC.MenuUI->OpenInformationWindow(Localiz::G("NeedInternetForThisActionText"));
        if (referer == EVIPWindowReferer::SponsorWindow)
            GC.MenuUI->SponsorUI->Continue();
    };
    GC.ExternalC->LightCheckInternetWrapper(Bind(this, [this, referer] { Show(referer); }),
                                            Bind(this, offline), true);
}

void VIPSubscriptionUIC::Show(EVIPWindowReferer referer) {
    IsOpenedState = true;
    Referer = referer;
    FromSponsorScreen = referer == EVIPWindowReferer::SponsorWindow;
    RootGO.Show();
    RootGO.Part("Fitted").SetScale(ratio_);

    Node& carousel = RootGO.Part("Carousel");
    // Zero means the carousel component has not been added yet. Afterwards the count is 3 or 4, so
    // later openings keep the component and only reset it.
    if (PlatesCount == 0) {
        PlatesCount = GC.Shop->HasPlayerEverHadSubscription() ? 3 : 4;
        carousel.AddComponent<VIPCarousel>([this] {
            if (auto& visit = GC.Shop->UserBehaviourInVIP)
                visit->PlayerScrolled = true;
        });
    }
    carousel.GetComponent<VIPCarousel>()->Reset(PlatesCount);
    ShowPrice();
    // The new record comes after the Reset above, so a scroll reported during Reset is not counted
    // for this visit.
    GC.Shop->UserBehaviourInVIP = WhatUserDidInTheVipPanel{.Referer = referer};
}

void VIPSubscriptionUIC::ShowPrice() {
    const QString price = Localiz::Price(GC.Shop->GetPurchaserComp()->GetPrice(EShopSection::VIP, 0));
    // Outside the release layout the button itself names the price.
    const bool release =
        GC.ServerM->JSONData->VP_Mode == u"release" || GC.platform.device.Platform() == PlatformKind::Android;
    RootGO.SetText("AfterTrialPriceText",
                   release ? Localiz::G("VipSubscriptionAfterTrialPriceWithoutTrial", {price}) : QString());
    RootGO.SetText("SubscribeButton/Text", release ? Localiz::G("VipSubscriptionButtonText")
                                                   : Localiz::G("SubscribeForPriceByMonth", {price}));
    RootGO.Part("SubscribeButton").SetAnchoredPosition({9, release ? -256.5 : -272});
    ShowTerms(price);
}

void VIPSubscriptionUIC::ShowTerms(const QString& price) {
    const Device& device = GC.platform.device;
    // Ukrainian shares the Russian variant; every other language gets the English one.
    const bool russian = device.Language() == u"ru" || device.Language() == u"uk";
    RootGO.Part("RussianVariant").SetActive(russian);
    RootGO.Part("EnglishVariant").SetActive(!russian);

    QString terms = Localiz::G("VipSubscriptionTerms", {price});
    if (device.Platform() == PlatformKind::Android)
        terms.replace("iTunes", "Google Play");
    RootGO.SetText(russian ? "RussianVariant/Text" : "EnglishVariant/Text", terms);
}

void VIPSubscriptionUIC::Close() {
    IsOpenedState = false;
    RootGO.Hide();
    // Taking the record out leaves the optional empty, so a repeated Close sends no second event
    // and Update stops adding time.
    if (auto visit = std::exchange(GC.Shop->UserBehaviourInVIP, std::nullopt))
        GC.AnalyticsC->SendClosedVIPEvent(*visit);
    if (std::exchange(FromSponsorScreen, false))
        GC.MenuUI->SponsorUI->Continue();
    else
        SoundC::Play(GameSoundE::M_CloseOrReturnClick);
}

// The window is drawn as wide as the screen allows, so a tall screen cannot enlarge it.
void VIPSubscriptionUIC::Adapt(float ratio) {
    // A 3:4 tablet gives 4/3 * 9/16 = 0.75 and the window shrinks to that; a 9:18 phone gives
    // 1.125 and is held at 1. Show applies the value at the next opening.
    ratio_ = std::min(ratio, 1.f);
}

void VIPSubscriptionUIC::Subscribe() {
    SoundC::Play(GameSoundE::M_DefaultClick);
    // Marked before the purchase starts, so the attempt counts whatever its outcome.
    if (auto& visit = GC.Shop->UserBehaviourInVIP)
        visit->PlayerTriedToAccept = true;
    GC.Shop->ActivatePurchaseHandler(EShopSection::VIP, 0, PurchaseSourceEnum::ShopOrVIP);
}

void VIPSubscriptionUIC::OpenPricacyPolicy() {
    GC.platform.device.OpenUrl(GC.platform.settings.Text("links.privacy"));
}

void VIPSubscriptionUIC::OpenTermsOfUse() {
    GC.platform.device.OpenUrl(GC.platform.settings.Text("links.terms"));
}

void VIPSubscriptionUIC::Update(float deltaTime) {
    if (auto& visit = GC.Shop->UserBehaviourInVIP)
        visit->Duration += deltaTime;
}

} // namespace fablewick
