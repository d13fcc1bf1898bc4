/*
 * Plays through paying and advert watching as a player would: packs of diamonds and keys, the VIP
 * subscription, the sponsor's pause before a chapter and the free diamond for a video. The tests
 * tap through the windows and then compare the texts shown with the live or the saved game data.
 * The sponsor's tests hand in a callback that counts chapters, which has to go up by one per
 * launch however the advert, the payment or the connection ends. The daily limit is tested by
 * moving the journey's clock.
 */
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/ads/SponsorScreenUIC.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "story/BookController.h"
#include "tests/support/journey/Journey.h"

#include <map>

namespace fablewick {
namespace {

using ShopScreens = PhoneJourney;
ON_EVERY_PHONE(ShopScreens);

TEST_P(ShopScreens, SellDiamondsKeysAndVIP) {
    // Dollars as a store writes them in the player's language.
    const QString price = std::map<QString, QString>{
        {"en", "$5.99"},
        {"ru", "5,99\u00A0$"},
        {"de", "5,99\u00A0$"},
        {"fr", "5,99\u00A0$"},
        {"es", "5,99\u00A0$"}}.at(phone.language);
    LaunchAsReturningPlayer();
    OpenShop();
    Screenshot("shop-diamonds");
    EXPECT_EQ(Text("Diamonds1/Price"), price);
    Tap("Diamonds1");
    EXPECT_TRUE(OnScreen("Diamonds1").contains(OnScreen("LightLoadingScreen/Plate").center()))
        << "the wait shows on the pack that was tapped";
    Screenshot("shop-sheet");
    EXPECT_EQ(Text("PurchaseSheet/Product"), Localiz::G("StoreListingDiamonds", {90}));
    EXPECT_EQ(Text("PurchaseSheet/Price"), price);
    // A player who changed their mind, or whose payment may yet arrive, is not urged to pay again.
    Pay("CancelButton");
    Screenshot("shop-cancelled");
    // Calling at() throws for a language without an entry, so a new phone language needs a phrase
    // here and a price in the map above.
    EXPECT_THAT(Text("InformationWindow/Text"), testing::Not(HasText(std::map<QString, QString>{
                                                    {"en", "try again"},
                                                    {"ru", "ещё раз"},
                                                    {"de", "noch einmal"},
                                                    {"fr", "réessayer"},
                                                    {"es", "de nuevo"}}.at(phone.language))));
    DismissMessage(Localiz::G("PuchaseFailText"));
    Tap("Diamonds1");
    Pay();
    DismissMessage(Localiz::G("SuccessfulPurchaseText"));
    EXPECT_EQ(GC().Shop->UserBehaviourInShop->PlayerBuyedItem, "Diamonds1");

    OpenShop(false);
    Screenshot("shop-keys");
    Tap("Keys2");
    EXPECT_EQ(Text("PurchaseSheet/Product"), Localiz::G("StoreListingKeys", {150}));
    EXPECT_EQ(Get<Picture>("PurchaseSheet/Picture").property("source").toString(), "shop/keys_2");
    Pay();
    DismissMessage(Localiz::G("SuccessfulPurchaseText"));
    // The player starts with 30 diamonds and 5 keys. The cancelled purchase must have added
    // nothing, so one pack of each kind gives 120 and 155.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 30 + 90);
    EXPECT_EQ(SavedState().Currencies.Keys, 5 + 150);
    // OpenShop has been called twice by now, but the second call, made with false, must not count
    // as an opening.
    EXPECT_EQ(SavedState().Stats.TotalShopOpeningsCount, 1);

    Tap("SecondPremiumBlock/PremiumIcon");
    // The text exists in two variants, and a phone in neither Russian nor English is shown the
    // English one.
    EXPECT_THAT(Text("VIPWindow/" + QString(phone.language == QString("ru") ? "Russian" : "English") +
                     "Variant/Text"),
                HasText("Google Play"));
    Screenshot("vip");
    // The word boundary lets the pattern find 0.49 or 0,49 but not 10.99, where a digit stands
    // before the zero.
    EXPECT_FALSE(Text("AfterTrialPriceText").contains(QRegularExpression(R"(\b0[.,]\d)")))
        << "a month for pennies reads as a placeholder";
    Tap("SubscribeButton");
    Pay();
    DismissMessage(Localiz::G("SuccessfulSubscriptionText"));
    EXPECT_TRUE(SavedState().VIPSubscriptionState);
    EXPECT_FALSE(IsShown("VIPWindow") || IsShown("ShopScreen"));
    OpenShop();
    EXPECT_FALSE(IsShown("PremiumIcon"));
}

TEST_P(ShopScreens, TheSponsorCountsDownToAnAdvertAndTheTrailerToAButton) {
    int chapters = 0;
    LaunchAsReturningPlayer();
    GC().MenuUI->SponsorUI->Launch([&] { ++chapters; });
    Wait(1);
    Screenshot("sponsor");
    Tap("SponsorScreen/Button");
    WaitFor("VIPWindow");
    // The countdown must stand still behind the VIP window: six seconds bring no advert here,
    // though four are enough once the window is closed.
    Wait(6);
    EXPECT_FALSE(IsShown("Advert"));
    Tap("VIPWindow/CloseButton");
    WaitFor("Advert", 4);
    EXPECT_FALSE(platform().audio.IsListening());
    Screenshot("advert");
    WatchAdvert();
    WaitUntilGone("SponsorScreen");
    EXPECT_TRUE(platform().audio.IsListening());
    EXPECT_EQ(chapters, 1);

    // A second data folder gives the other app id a player of its own. The chapter counter is not
    // reset, so 2 at the end means one more chapter.
    dataFolder = "separate";
    LaunchAsReturningPlayer({}, {"--app-id=com.quorvane.fablewicksep.Verdane_1"});
    GC().MenuUI->SponsorUI->Launch([&] { ++chapters; });
    Wait(14);
    Screenshot("trailer");
    // After 14 seconds the button is still absent, so the tap that follows has to wait for it to
    // appear.
    EXPECT_FALSE(IsShown("TrailerScreen/Button"));
    Tap("TrailerScreen/Button");
    EXPECT_EQ(chapters, 2);
}

using Sponsor = Journey;

TEST_F(Sponsor, LetsTheChapterStartWhateverGoesWrong) {
    int chapters = 0;
    const auto launch = [&] { GC().MenuUI->SponsorUI->Launch([&] { ++chapters; }); };
    // With both kinds of advert switched off there is nothing to count down to: the player gets
    // the error message and the chapter starts without a tap on the sponsor's screen.
    LaunchAsReturningPlayer({}, {"--set=ads.rewarded=false", "--set=ads.interstitial=false"});
    launch();
    DismissMessage(Localiz::G("VideoRewardError"));
    EXPECT_EQ(chapters, 1);

    // One kind of advert is back, but the connection is gone. The subscription offer is refused
    // first, then the advert fails, and still the chapter starts exactly once.
    LaunchAsReturningPlayer({}, {"--set=ads.rewarded=false"});
    server.SetOnline(false);
    launch();
    Tap("SponsorScreen/Button");
    DismissMessage(Localiz::G("NeedInternetForThisActionText"));
    Tap("Advert/FailButton");
    DismissMessage(Localiz::G("VideoRewardError"));
    EXPECT_EQ(chapters, 2);
    EXPECT_TRUE(platform().audio.IsListening());

    server.SetOnline(true);
    launch();
    Tap("SponsorScreen/Button");
    Tap("SubscribeButton");
    Pay();
    DismissMessage(Localiz::G("SuccessfulSubscriptionText"));
    // An advert must not come late, so the wait gives a countdown that was left running the time
    // to open one after the purchase.
    Wait(6);
    EXPECT_EQ(chapters, 3);
    EXPECT_FALSE(IsShown("Advert") || IsShown("SponsorScreen"));
}

using VIPWindow = Journey;

TEST_F(VIPWindow, ItsCarouselSlidesWrapsAndFollowsAFinger) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Stats.PlayerHasHadVIPEver = true; },
                            {"--platform=ios"});
    OpenShop();
    Tap("PremiumIcon");
    const auto expectPlate = [&](int number) {
        EXPECT_EQ(Text("Carousel/Plate[1]/OfferTitle"),
                  Localiz::G(Format("VIPSubsriptionOfferTitle{0}", number)));
    };
    const auto dragBy = [&](qreal distance) {
        // The pause lets the slide settle before a plate is read, and is short enough that the
        // carousel does not move on by itself.
        Drag("VIPWindow/Carousel", {distance, 0});
        Wait(0.7);
    };
    // The plates carry offers 2, 3 and 4. The carousel moves from 2 to 3 by itself within 3.2
    // seconds; a pull of 120 to the left is too short and falls back to 3, one of 200 reaches 4,
    // the next wraps to 2, and 200 to the right wraps back to 4.
    expectPlate(2);
    EXPECT_EQ(FindAll("Carousel/Dot").size(), 3u);
    EXPECT_THAT(Text("EnglishVariant/Text"), HasText("iTunes"));
    Wait(3.2);
    expectPlate(3);
    dragBy(-120);
    expectPlate(3);
    dragBy(-200);
    expectPlate(4);
    dragBy(-200);
    expectPlate(2);
    dragBy(200);
    expectPlate(4);
    EXPECT_TRUE(GC().Shop->UserBehaviourInVIP->PlayerScrolled);
    Tap("VIPWindow/PrivacyButton");
    Tap("VIPWindow/TermsButton");
    EXPECT_EQ(openedAddresses,
              QStringList({"https://fablewick.example/privacy", "https://fablewick.example/terms"}));

    // Closed in the middle of a slide, it opens on the first plate.
    Drag("VIPWindow/Carousel", {200, 0});
    PressBack();
    Tap("PremiumIcon");
    WaitFor("VIPWindow");
    Wait(1);
    expectPlate(2);
}

TEST_F(VIPWindow, BoughtAtAChaptersEndOpensTheNextChapterWithoutAnAdvert) {
    LaunchAsReturningPlayer();
    OpenBook("Morvaine_1");
    ReadToChapterEnd();
    // Noted before the purchase, to show that subscribing at a chapter's end neither costs nor
    // brings diamonds.
    const int diamonds = GC().DataC->Diamonds;
    GC().BookC->OpenVIP();
    Tap("SubscribeButton");
    Pay();
    DismissMessage(Localiz::G("SuccessfulSubscriptionText"));
    EXPECT_EQ(GC().DataC->Diamonds, diamonds);
    ContinueToNextChapter();
    EXPECT_EQ(GC().DataC->GetCurrentChapterInBook("Morvaine_1"), 1);
    EXPECT_EQ(GC().DataC->Data.Stats.TotalVideoAdCount, 0);
}

using FreeDiamond = PhoneJourney;
ON_PHONES(FreeDiamond, Phones[0]);

TEST_P(FreeDiamond, ComesEightTimesADayAndOnlyForAVideo) {
    LaunchAsReturningPlayer();
    OpenShop();
    EXPECT_EQ(Text("WatchAd/TotalAmount"), "/8");
    Tap("WatchAd");
    Tap("Advert/FailButton");
    DismissMessage(Localiz::G("VideoRewardError"));
    // The failed advert above used up nothing, so eight videos are still to be had: left runs from
    // 7 to 0, and 30 diamonds become 38.
    for (int left = 7; left >= 0; --left) {
        Tap("WatchAd");
        Tap("Advert/CloseButton");
        DismissMessage(left ? Localiz::G("GetFreeDiamondsSuccessTextRemain", {left})
                            : Localiz::G("GetFreeDiamondsSuccessTextNotRemain"));
    }
    EXPECT_EQ(SavedState().Currencies.Diamonds, 38);
    EXPECT_EQ(SavedState().Stats.TotalVideoAdCount, 8);

    // The allowance returns after 24 hours. With 110 minutes gone, 22:10:00 would be left, and the
    // seconds played meanwhile bring the timer to 22:09. The restart shows that the limit is read
    // back from the saved state.
    clock.Advance(TimeSpan::FromMinutes(110));
    Restart();
    WaitForStartUp();
    OpenShop();
    EXPECT_THAT(Text("WatchAd/TimerBlock/Text"), HasText("22:09:"));
    Screenshot("shop-free-diamond-timer");
    // The message gives whole hours rounded up: 22 hours and 9 minutes are announced as 23.
    Tap("WatchAd");
    DismissMessage(Localiz::G("GetFreeDiamondsLimitText", {8, 23}));

    // Another 23 hours outlast the remaining 22:09, so the count begins anew. The offline attempt
    // must not use it up: the video after it still leaves 7.
    clock.Advance(TimeSpan::FromHours(23));
    server.SetOnline(false);
    Tap("WatchAd");
    DismissMessage(Localiz::G("VideoRewardNeedInternet"));
    server.SetOnline(true);
    Tap("WatchAd");
    WatchAdvert();
    DismissMessage(Localiz::G("GetFreeDiamondsSuccessTextRemain", {7}));
    EXPECT_EQ(GC().DataC->Diamonds, 39);
}

} // namespace
} // namespace fablewick
