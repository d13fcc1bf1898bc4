/*
 * Plays the hard offers through the running application: what makes an offer appear, how its packs
 * are paid for, and what remains after a restart or a change of the catalogue. The tests prepare
 * the saved state before the launch, drive the module by direct calls and by taps, and compare
 * live data with what SavedState() reads back. Hours pass in one step of the test's clock. An
 * offer that is due may still wait, for a pause to end or for a choice in a book to be answered.
 */
#include "core/net/model/ServerStoriesJSONData.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/hardoffers/HardOffers_Module.h"
#include "platform/json/Json.h"
#include "platform/scene/Picture.h"
#include "platform/storage/Files.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

void WithHardOffers(SaveLoadData& state) {
    state.HOM_Data.CondifID = "standard";
}

// Replaces the whole HOM_Data, so fields not named here fall back to their defaults. With the
// start offer marked as shown, a launch goes straight to the special offer.
void ReadyForSpecialOffer(SaveLoadData& state) {
    state.HOM_Data = {.CondifID = "standard", .ReadyToOffer = true, .StartOfferShowed = true};
}

using HardOfferScreens = PhoneJourney;
ON_EVERY_PHONE(HardOfferScreens);

TEST_P(HardOfferScreens, TheStartOfferLeadsToSpecialOnes) {
    LaunchAsReturningPlayer(WithHardOffers);
    const HardOffers_Data& data = GC().DataC->Data.HOM_Data;
    GC().DataC->ChangeCurrencies(-30, -5, true);
    // The check comes before the call, so the offer may become active at the eighth phrase but no
    // earlier.
    for (int line = 0; line < 8; ++line) {
        EXPECT_FALSE(data.IsOfferActive);
        GC().HO_ModuleC->FirstSpending_IncreasePhrasesCount();
    }
    for (const char* pack : {"Pack1", "Pack0", "Pack2"}) {
        WaitFor("StartOfferWindow");
        // A purchase leaves the offer's end where it was announced.
        const std::int64_t end = data.EndTime;
        // The QString makes this a comparison of text; two plain literals would be compared by
        // address.
        if (pack == QString("Pack0")) {
            Screenshot("offer-start");
            // The slider's plate names the offer as its window does.
            EXPECT_EQ(Text("PromoteHardStartOfferMode/OfferTitle"), Text("StartOfferWindow/Title"));
        }
        Tap(pack);
        if (pack == QString("Pack0")) {
            // The same picture as on its plate.
            EXPECT_EQ(Get<Picture>("PurchaseSheet/Picture").property("source").toString(), "shop/diamonds_0");
            Screenshot("offer-purchase-sheet");
        }
        Pay();
        DismissMessage(Localiz::G("SuccessfulPurchaseText"));
        if (data.IsOfferActive) {
            EXPECT_EQ(data.EndTime, end) << pack;
        }
    }
    EXPECT_FALSE(IsShown("StartOfferWindow"));
    // The purse was emptied first, so the sums hold only what the offer gave: 295 diamonds, 50 of
    // them beyond the three packs, and 14 keys.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 25 + 65 + 155 + 50);
    EXPECT_EQ(SavedState().Currencies.Keys, 1 + 4 + 9);
    EXPECT_FLOAT_EQ(data.PriceSum, 0.99f + 2.99f + 6.99f);

    // Three closings of the shop ask for an offer, which waits for the pause to end.
    for (int closings = 0; closings < 3; ++closings) {
        EXPECT_FALSE(data.ReadyToOffer);
        OpenShop();
        PressBack();
    }
    Wait(1);
    EXPECT_FALSE(data.IsOfferActive);
    clock.Advance(TimeSpan::FromHours(5));
    WaitFor("SpecialOfferWindow");
    Screenshot("offer-special");
    EXPECT_NE(data.CurrentBgNumber, 1);
    Tap("SpecialOfferWindow/CloseButton");
    Screenshot("offer-banner");

    Restart();
    Tap("SpecialOfferWindow/Cost");
    Pay();
    DismissMessage(Localiz::G("SuccessfulPurchaseText"));
    EXPECT_FALSE(IsShown("SpecialOfferWindow"));
    EXPECT_EQ(SavedState().Currencies.Diamonds, 295 + 260);
    // Four purchases were made by now, yet the count is 1: the three packs of the start offer do
    // not show in it.
    EXPECT_EQ(SavedState().HOM_Data.BuyedCount, 1);
}

using HardOffers = Journey;

TEST_F(HardOffers, APackIsGrantedThoughItsOfferRanOutWhilePaying) {
    LaunchAsReturningPlayer(ReadyForSpecialOffer);
    Tap("SpecialOfferWindow/Cost");
    // The sheet says what the pack brings, and shows it.
    EXPECT_EQ(Text("PurchaseSheet/Product"), "30 diamonds and 1 key");
    EXPECT_EQ(Get<Picture>("PurchaseSheet/Picture").property("source").toString(), "shop/diamonds_1");
    Pay("FailButton");
    DismissMessage(Localiz::G("PuchaseFailText"));
    EXPECT_EQ(GC().DataC->Diamonds, 30);

    Tap("SpecialOfferWindow/Cost");
    clock.Advance(TimeSpan::FromHours(5));
    // The window must be gone before the payment, or the offer would not have run out while the
    // sheet was open. The pack then brings 30 + 30 = 60 diamonds.
    WaitUntilGone("SpecialOfferWindow");
    Pay();
    DismissMessage(Localiz::G("SuccessfulPurchaseText"));
    EXPECT_EQ(SavedState().Currencies.Diamonds, 60);
}

TEST_F(HardOffers, AnOfferThatThePlayerHasOpenedAndClosedDoesNotComeBackByItself) {
    LaunchAsReturningPlayer([](SaveLoadData& state) {
        state.HOM_Data.CondifID = "standard";
        // Seven phrases are counted already, so the single call below is the eighth, which makes
        // the offer due.
        state.HOM_Data.StartOfferData = {.FirstSpendingIsPassed = true, .PhrasesCount = 7};
    });
    OpenBook("Verdane_1");
    ReadToChoice();
    // The last line before the choice brings the start offer, which waits for the answer.
    GC().HO_ModuleC->FirstSpending_IncreasePhrasesCount();
    Wait(6);
    EXPECT_FALSE(IsShown("StartOfferWindow"));
    Tap("OpenOfferButton");
    Tap("StartOfferWindow/CloseButton");
    ReadOn();
    Wait(1);
    EXPECT_FALSE(IsShown("StartOfferWindow"));
}

TEST_F(HardOffers, APackThatLeftTheCatalogueEndsItsOffer) {
    LaunchAsReturningPlayer(ReadyForSpecialOffer);
    WaitFor("SpecialOfferWindow");
    EditCatalogue([](ServerStoriesJSONData& catalogue) { catalogue.HardOffers.Offers.clear(); });
    Restart();
    WaitForStartUp();
    EXPECT_EQ(GC().HO_ModuleC->curentOfferType(), HardOfferTypeE::None);

    // Asks for an offer again and lets the pause pass. With the table empty, the request must end
    // in a log entry and no window.
    GC().HO_ModuleC->Purchase_NotEnoughCurrency();
    clock.Advance(TimeSpan::FromHours(5));
    Wait(6);
    EXPECT_FALSE(IsShown("SpecialOfferWindow"));
    EXPECT_TRUE(LogCapture::Contains("table gives no offer"));
}

TEST_F(HardOffers, TheTestSceneRunsTheModuleAloneAndKeepsItsState) {
    const auto catalogue = Json::Read<ServerStoriesJSONData>(
        *ReadFile(server.Options().packedFolder + "/content/release/stories.json"));
    ASSERT_TRUE(WriteFile(TemporaryPath("scene/config.json"), Json::Write(catalogue->HardOffers)));
    arguments += "--set=hardOffers.testScene=" + TemporaryPath("scene");
    Launch();
    Tap("SpendingAndPhrases");
    Tap("SpendingAndPhrases");
    EXPECT_EQ(Text("StartOfferWindow/Pack0/Cost/Text"), "loading...");

    // The second launch gets the same scene folder through the shared arguments, so the state kept
    // there by the first one is what ShowOffer finds.
    Launch({"--set=hardOffers.firstLaunch=false"});
    Screenshot("offer-test-scene");
    Tap("ShowOffer");
    EXPECT_TRUE(IsShown("StartOfferWindow"));
}

} // namespace
} // namespace fablewick
