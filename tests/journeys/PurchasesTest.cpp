#include "app/standins/StoreStandIn.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/texts/LocalizController.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/ShopInfo.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/model/DialogChoice.h"
#include "tests/support/journey/Journey.h"

namespace fablewick {
namespace {

class Purchases : public Journey {
protected:
    // Counts the purchases that the store still holds as open. It is 1 between a payment and the
    // saved grant, and back to 0 when the game has reported it finished.
    std::size_t Unfinished() const { return Service<StoreStandIn>().Unfinished().size(); }

    int SavedFriendship() const {
        // Reads the stored book and not the running one, so a value that was granted but not saved
        // does not count. The first book must already have a snapshot of its last phrase, as there
        // is no fallback for a missing one.
        return SavedState()
            .Books.at(0)
            ->GetSnapshot(ESnapshotType::LastDialogPhrase)
            ->GlobalVariables.at("Currency.Friendship");
    }

    /// Reads the first book up to the answer that costs more courage than the player has.
    void ReadToBookOffer() {
        LaunchAsReturningPlayer();
        OpenBook("Verdane_1");
        // The offer becomes active before its window stands on the screen, so the two are waited
        // for one after the other.
        ReadUntil("an offer", [this] { return GC().BOffersC->HasAnyActiveOffer(); });
        WaitFor("StandartOfferWindow");
    }
};

using BookOfferScreens = OnPhones<Purchases>;
ON_PHONES(BookOfferScreens, Phones[0]);

TEST_F(Purchases, ThatDoNotGoThroughChangeNothing) {
    LaunchAsReturningPlayer();
    OpenShop();
    // A refusal by the player and a failure of the store take the same way out, with the same
    // message.
    for (const char* answer : {"CancelButton", "FailButton"}) {
        Tap("Diamonds0");
        Pay(answer);
        DismissMessage(Localiz::G("PuchaseFailText"));
    }
    for (const auto section : {EShopSection::Diamonds, EShopSection::Offers}) {
        // Both sections get an index for which no sheet has to be answered: the failure message
        // comes straight away.
        GC().Shop->ActivatePurchaseHandler(section, 7, PurchaseSourceEnum::ShopOrVIP);
        DismissMessage(Localiz::G("PuchaseFailText"));
    }
    GC().Shop->PurchaseComplete("unknown.product", "1");
    DismissMessage("IN APP TOTAL ERROR! CONTACT DEVELOPER!");

    // Starts the game anew with the store switched off. The tap must then fail by itself, without
    // a sheet, and the 30 diamonds from the first launch stay as they were.
    Launch({"--set=store.available=false"});
    WaitForStartUp();
    OpenShop();
    Tap("Diamonds0");
    DismissMessage(Localiz::G("PuchaseFailText"));
    EXPECT_EQ(GC().DataC->Diamonds, 30);
    EXPECT_FALSE(GC().Shop->GetVIPSubscriptionState());
}

TEST_F(Purchases, AnAnswerForAnotherProductLeavesTheRunningOneWaiting) {
    LaunchAsReturningPlayer();
    OpenShop();
    Tap("Diamonds0");
    // One transaction is delivered twice while another product is being paid for. Ten keys are the
    // player's 5 and a single pack of 5, so the second delivery adds nothing, and the loading
    // screen goes on waiting for the diamonds.
    for (int deliveries = 0; deliveries < 2; ++deliveries)
        GC().Shop->PurchaseComplete("keys.pack.0", "earlier");
    EXPECT_EQ(GC().DataC->Keys, 10);
    EXPECT_EQ(GC().DataC->Diamonds, 30);
    EXPECT_TRUE(IsShown("LightLoadingScreen"));
    Pay();
    DismissMessage(Localiz::G("SuccessfulPurchaseText"));
    EXPECT_EQ(GC().DataC->Diamonds, 60);
}

TEST_F(Purchases, TheStoreHearsOfAGrantOnlyOnceTheDiskHasRoomForIt) {
    LaunchAsReturningPlayer();
    OpenShop();
    Tap("Diamonds0");
    // The disk fills up after the sheet has opened and before the payment, so the grant is the
    // first thing that cannot be saved.
    SetDiskFull(true);
    Pay();
    DismissMessage(Localiz::G("SaveFailedText"));
    EXPECT_EQ(Unfinished(), 1u);
    SetDiskFull(false);
    // A save that succeeds is what releases the purchase. The step after it lets the store be
    // told, and the count falls from 1 to 0.
    GC().DataC->Save();
    Step();
    EXPECT_EQ(Unfinished(), 0u);
    EXPECT_EQ(SavedState().Currencies.Diamonds, 60);
}

TEST_F(Purchases, ThatArriveAfterARestartAreGrantedByWhatWasBought) {
    LaunchAsReturningPlayer();
    OpenShop(false);
    Tap("Keys0");
    // This answer first reports a failure, while the store keeps the payment as unfinished. After
    // the keys and the subscription two such purchases are waiting.
    Pay("LateButton");
    DismissMessage(Localiz::G("PuchaseFailText"));
    Tap("SecondPremiumBlock/PremiumIcon");
    Tap("SubscribeButton");
    Pay("LateButton");
    DismissMessage(Localiz::G("PuchaseFailText"));
    EXPECT_EQ(Unfinished(), 2u);

    Restart();
    WaitForStartUp();
    DismissMessage(Localiz::G("PurchaseWasReceoveredSuccessfully"));
    // Nothing of the earlier taps is left after the restart, so the product itself must tell what
    // to grant: 5 keys on top of 5, and the subscription.
    EXPECT_EQ(SavedState().Currencies.Keys, 5 + 5);
    EXPECT_TRUE(SavedState().VIPSubscriptionState);
    EXPECT_EQ(Unfinished(), 0u);
}

TEST_F(Purchases, DiamondsBoughtForAChoiceTakeIt) {
    LaunchAsReturningPlayer([](SaveLoadData& state) { state.Currencies.Diamonds = 0; });
    OpenBook("Verdane_1");
    ReadUntil("an answer for diamonds", [this] {
        // There may be no choice on the screen, and its last entry may have no price. Each gives a
        // null pointer, which counts as not there yet.
        const auto choice = GC().BookC->CurrentChoice();
        const auto* price = choice ? choice->Entries.back()->As<ChoiceEntryWithPrice>() : nullptr;
        return price && price->IsInDiamonds();
    });
    Tap(Format("ChoiceBlock/{0}", GC().BookC->CurrentChoice()->Entries.size() - 1));
    Tap("BuyResWindow/SmallButtonRight/Button");
    Pay("FailButton");
    Tap("SmallWindow/SmallButtonLeft/Button");
    EXPECT_FALSE(IsShown("InformationWindow"));

    Tap("BuyResWindow/SmallButtonRight/Button");
    Pay();
    WaitUntilGone("BuyResWindow");
    WaitForStory();
    EXPECT_FALSE(GC().BookC->CurrentChoice());
    // The pack brings 30 diamonds to a player who had none, and the waiting answer takes its 5 at
    // once, without another tap on it.
    EXPECT_EQ(SavedState().Currencies.Diamonds, 30 - 5);
}

TEST_P(BookOfferScreens, ABookOfferIsGrantedThoughItRanOutWhilePaying) {
    ReadToBookOffer();
    const int before = SavedFriendship();
    Screenshot("offer-book");
    Tap("StandartOfferWindow/BuyButton");
    WaitFor("PurchaseSheet");
    // The sheet names the book, as it names the diamonds that it sells.
    EXPECT_EQ(Text("PurchaseSheet/Product"),
              Localiz::G("StoreListingBookOffer", {GC().LocalizC->GetBookName("Verdane_1")}));
    Screenshot("offer-book-purchase-sheet");
    // Lets the offer run out while the sheet is still open. Its window closes, but the payment
    // that follows must be honoured and the offer listed as bought, not as expired.
    clock.Advance(TimeSpan::FromHours(2));
    WaitUntilGone("StandartOfferWindow");
    Pay();
    DismissMessage(Localiz::G("SuccessfulOfferPurchaseText"));
    EXPECT_EQ(SavedFriendship(), before + 5);
    EXPECT_EQ(SavedState().OffersData.BoughtOffers.size(), 1u);
    EXPECT_TRUE(SavedState().OffersData.ExpiredOffers.empty());
    EXPECT_TRUE(GC().BookC->CurrentChoice()->Entries.back()->IsAllowed());
}

TEST_P(BookOfferScreens, ABookOfferIsBoughtFromTheSliderWithoutOpeningItsBook) {
    ReadToBookOffer();
    ReadToChapterEnd();
    const int before = SavedFriendship();
    GC().BookC->GetBookUIC()->HideEndChapterWindow();
    WaitFor("PromoteOffersMode");
    Tap("PlatesRoot");
    WaitFor("StandartOfferWindow");
    // The offer belongs to a book that is not on the screen, so the book is held in its invisible
    // mode for as long as the offer is open. The purchase must end that mode.
    EXPECT_TRUE(GC().BookC->IsInvisibleModeActive());
    Screenshot("offer-book-over-menu");
    Tap("StandartOfferWindow/BuyButton");
    Pay();
    DismissMessage(Localiz::G("SuccessfulOfferPurchaseText"));
    EXPECT_FALSE(GC().BookC->IsInvisibleModeActive() || GC().BOffersC->HasAnyActiveOffer());

    TapBook("Verdane_1");
    TapReadButton();
    WatchAdvert();
    WaitForBook();
    WaitForStory();
    NextLine();
    // Opening the chapter took one of the player's 5 keys. The friendship bought from the menu
    // must still be there after a further line has been read.
    EXPECT_EQ(SavedState().Currencies.Keys, 4);
    EXPECT_EQ(SavedFriendship(), before + 5);
}

TEST_F(Purchases, AnOffersFileWithoutSystemsGivesNoOffers) {
    LaunchAsReturningPlayer();
    OpenBook("Verdane_1");
    // The data names a book but no systems. That is logged and leaves the controller without
    // offers, although this book brings one in the tests above.
    GC().BOffersC->InitializeBookOffersData(BOffersBookData{.BookID = "Brivant_1"});
    EXPECT_TRUE(LogCapture::Contains("No systems in AB field"));
    ReadToChapterEnd();
    EXPECT_FALSE(GC().BOffersC->HasAnyActiveOffer());
}

enum class Goods { Diamonds, HardPack, BookOffer };
/// How far a purchase has come when the application is stopped.
enum class Stop { BeforePaying, Paid, ToldItFailed, GrantedNotSaved, SavedNotFinished, Finished };

class InterruptedPurchase : public Purchases, public testing::WithParamInterface<std::tuple<Goods, Stop>> {
protected:
    /// Gives the amount that the purchase is for.
    int ReachTheSheet(Goods goods) {
        // The amount is in the unit that the test reads back: friendship for a book offer,
        // diamonds for the other two.
        if (goods == Goods::BookOffer) {
            ReadToBookOffer();
            Tap("StandartOfferWindow/BuyButton");
            return 5;
        }
        if (goods == Goods::HardPack) {
            LaunchAsReturningPlayer([](SaveLoadData& state) {
                state.HOM_Data = {.CondifID = "standard", .CostLevel = 1, .ReadyToOffer = true};
            });
            Tap("SpecialOfferWindow/Cost");
            return 60;
        }
        LaunchAsReturningPlayer();
        OpenShop();
        Tap("Diamonds1");
        return 90;
    }

    void GoOnUntil(Stop stop) {
        // The disk must be full before the payment, or the grant would be saved at once and this
        // stop would not exist.
        if (stop == Stop::GrantedNotSaved)
            SetDiskFull(true);
        if (stop != Stop::BeforePaying)
            Pay(stop == Stop::ToldItFailed ? "LateButton" : "BuyButton");
        // Compares by the order of the enumerators: the last three stops come after the grant. A
        // new stop has to be put in its place in time.
        if (stop >= Stop::GrantedNotSaved)
            WaitUntil("the grant",
                      [this] { return !GC().DataC->Data.Purchases.GrantedTransactions.empty(); });
        // Two stops quit without another moment, because half a second more would let the purchase
        // go on to the next step. The others are given that time to settle.
        if (stop != Stop::Paid && stop != Stop::SavedNotFinished)
            Wait(0.5);
        EXPECT_EQ(Unfinished(), stop == Stop::BeforePaying || stop == Stop::Finished ? 0u : 1u);
        // Room on the disk returns only after the quit, so the grant held in memory cannot be
        // saved on the way out.
        Quit();
        if (stop == Stop::GrantedNotSaved)
            SetDiskFull(false);
    }
};

TEST_P(InterruptedPurchase, IsGrantedExactlyOnce) {
    const Goods goods = std::get<Goods>(GetParam());
    const Stop stop = std::get<Stop>(GetParam());
    const auto owned = [&] {
        return goods == Goods::BookOffer ? SavedFriendship() : SavedState().Currencies.Diamonds;
    };
    const int amount = ReachTheSheet(goods);
    WaitFor("PurchaseSheet");
    // Taken with the sheet open and nothing paid, so the difference at the end is due to this
    // purchase alone.
    const int before = owned();
    GoOnUntil(stop);

    // By the next start every offer is long over. That run is cut short too.
    clock.Advance(TimeSpan::FromDays(2));
    // The first run ends as soon as it has started, the second has time to complete the grant, and
    // the third would reveal a second one. For the larger diamond pack 30 becomes 120, or stays 30
    // if nothing was paid.
    for (const int seconds : {0, 16, 16}) {
        Restart();
        WaitForStartUp();
        Wait(seconds);
    }
    EXPECT_EQ(owned(), before + (stop == Stop::BeforePaying ? 0 : amount));
    EXPECT_EQ(Unfinished(), 0u);
}

// Both tables are indexed by the enumerators' values and must keep their order. A hard pack
// stopped after payment is named "HardPackPaid".
std::string NameOfCase(const testing::TestParamInfo<InterruptedPurchase::ParamType>& test) {
    constexpr std::array goods = {"Diamonds", "HardPack", "BookOffer"};
    constexpr std::array stops = {"BeforePaying",     "Paid",    "ToldItFailed", "GrantedNotSaved",
                                  "SavedNotFinished", "Finished"};
    return std::string(goods[int(std::get<Goods>(test.param))]) + stops[int(std::get<Stop>(test.param))];
}

INSTANTIATE_TEST_SUITE_P(, InterruptedPurchase,
                         testing::Combine(testing::Values(Goods::Diamonds, Goods::HardPack, Goods::BookOffer),
                                          testing::Values(Stop::BeforePaying, Stop::Paid, Stop::ToldItFailed,
                                                          Stop::GrantedNotSaved, Stop::SavedNotFinished,
                                                          Stop::Finished)),
                         NameOfCase);

} // namespace
} // namespace fablewick
