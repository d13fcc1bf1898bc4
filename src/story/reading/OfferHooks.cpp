/*
 * Shows the open book's offer on the reader's screen and credits what it contains once bought.
 * Grant picks one of two routes: a book being read gets the amounts through its running flow, and
 * any other gets them through its saved record. On the second route diamonds and keys go to the
 * player's wallet, while the book's own currencies go into its last snapshot or, without one, wait
 * in the record until the story begins. Both routes end with the same thank-you window and
 * analytics event.
 */
#include "story/reading/OfferHooks.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "economy/offers/BookOffersController.h"
#include "economy/shop/ShopInfo.h"
#include "menu/MenuUIController.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "reader/UIBookInfo.h"
#include "story/BookController.h"
#include "story/reading/Reading.h"

namespace fablewick {
namespace {

// The two lists are paired by position, and the shorter one sets the limit. A currency listed
// twice is added up: 50 and 20 give 70.
StoryVariables AmountsOf(const BOfferGameData& offer) {
    const BOfferResult& result = offer.CalculatedResults;
    StoryVariables amounts;
    for (size_t i = 0; i < std::min(result.Currencies.size(), result.CalculatedValues.size()); ++i) {
        int& amount = amounts[CurrencyVariable(result.Currencies[i])];
        amount = SaturatingAdd(amount, result.CalculatedValues[i]);
    }
    return amounts;
}

// Removes the entry as well as reading it, so that what stays in the map is only what belongs to
// the book. A missing name counts as 0.
int TakeOut(StoryVariables& amounts, const QString& name) {
    const auto amount = amounts.extract(name);
    return amount ? amount.mapped() : 0;
}

// Works on its own copy of the variables. A name that the story does not have is logged and passed
// over, never created.
StoryVariables Raised(StoryVariables variables, const StoryVariables& amounts) {
    for (const auto& [name, amount] : amounts) {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            OwnDebug::LogError("impossible to find variable after offer purchase");
            continue;
        }
        OwnDebug::Log(Format("{0} : {1} {2}", name, found->second, amount));
        found->second = SaturatingAdd(found->second, amount);
        OwnDebug::Log(Format("{0} = {1}", name, found->second));
    }
    return variables;
}

} // namespace

void OfferHooks::CheckOfferExistence(bool openWindow) {
    // The id is passed as a QString of its own, because building the offer's screen may end the
    // offer.
    if (const BOfferGameData* offer = R.GC.BOffersC->GetActiveOfferForThisBook(R.book.BookID))
        ActivateOffer(QString(offer->OfferID), false);
    // Building it ends an offer that has left the book's file.
    if (openWindow && !ActiveOfferID.isEmpty())
        R.Screen().OpenOfferWindow();
}

void OfferHooks::ActivateOffer(const QString& offerId, bool isNew) {
    if (!R.ui.BookUI)
        return;
    Dismiss();
    // Set before the screen is built, so that an offer ended during the build can clear it.
    // Setting it afterwards would bring the ended offer back.
    ActiveOfferID = offerId;
    R.Screen().GenerateUIForOffers(offerId, isNew);
}

void OfferHooks::Dismiss() {
    // The id is emptied first, so a second call does nothing. Without a screen only the id is
    // cleared.
    if (!std::exchange(ActiveOfferID, {}).isEmpty() && R.ui.BookUI)
        R.Screen().DestroyOffersUI();
}

void OfferHooks::InitializeOfferPurchase() {
    GameController& GC = R.GC;
    const BOfferGameData* active = GC.BOffersC->GetActiveOfferForThisBook(R.book.BookID);
    const BOffer* offer = active ? GC.BOffersC->GetOfferDataForActiveBook(active->OfferID) : nullptr;
    if (!offer)
        return OwnDebug::LogError("InitializeOfferPurchase error, offer isn't exist");
    GC.ActionThroughCheckingInternet(
        [&GC, price = offer->PriceID] {
            GC.Shop->ActivatePurchaseHandler(EShopSection::Offers, price,
                                             PurchaseSourceEnum::BookOfferWindow);
        },
        true);
}

bool OfferHooks::IsWalking(const QString& bookId) const {
    // The record must also be the one that the saves hold; otherwise the walk's own copy would be
    // credited and the saved progress would miss the purchase.
    return bookId == R.book.BookID && R.snapshots.IsWalking() && R.snapshots.IsRecordCurrent();
}

void OfferHooks::Grant(const BOfferGameData& offer, int timer) {
    if (R.book.IsOpeningRightNow && IsWalking(offer.BookID))
        ApplyToStory(offer);
    else
        ApplyToSavedProgress(offer);
    FinalizeOfferPurchase(offer, timer);
}

// Each amount goes in as a script statement, such as "name += 50;", diamonds and keys included.
// The variables are raised before the three calls at the end, which save and show them.
void OfferHooks::ApplyToStory(const BOfferGameData& offer) {
    for (const auto& [name, amount] : AmountsOf(offer)) {
        const AInstruction gain(Format("{0} += {1};", name, amount), R.flow.GetBookVariables(),
                                R.book.GetPremiumChoiceMuplitplier());
        if (!gain.BadParse)
            R.flow.ApplyInstruction(gain);
    }
    R.book.ResaveSnapshotAfterPurchase();
    R.book.ReloadChoiceIfItsActive();
    R.book.UpdateCurrenciesValues();
}

void OfferHooks::ApplyToSavedProgress(const BOfferGameData& offer) {
    SaveLoadSystem& saves = *R.GC.DataC;
    StoryVariables amounts = AmountsOf(offer);
    // Both must be taken out before the rest is used, or they would be raised among the book's
    // variables as well as in the wallet.
    const int diamonds = TakeOut(amounts, DiamondsVariable);
    const int keys = TakeOut(amounts, KeysVariable);

    const auto book = saves.GetBookData(offer.BookID);
    if (const auto resume = book->GetSnapshot(ESnapshotType::LastDialogPhrase)) {
        // A copy, since the same snapshot may stand for its chapter's first line too.
        const auto raised = std::make_shared<StorySnapshot>(*resume);
        raised->GlobalVariables = Raised(resume->GlobalVariables, amounts);
        book->SetSnapshot(ESnapshotType::LastDialogPhrase, raised);
        // A book that is only closed goes on from memory, and its next line would save over this.
        if (IsWalking(offer.BookID))
            R.flow.UpdateBookVariables(raised->GlobalVariables, saves.GetSafeCurrencies());
    } else {
        // Nothing has been saved to raise yet, so the amounts pile up in the record: two purchases
        // of 30 wait as 60.
        for (const auto& [name, amount] : amounts)
            book->WaitingCurrencies[name] = SaturatingAdd(book->WaitingCurrencies[name], amount);
    }
    // The record and the wallet change inside one save, so that the two halves of a purchase are
    // stored together.
    saves.SaveTogether([&] {
        saves.SetBookData(offer.BookID, book);
        saves.ChangeCurrencies(diamonds, keys, true);
    });
    R.book.ReloadChoiceIfItsActive();
}

void OfferHooks::ApplyWaitingCurrencies() {
    // Emptied as it is read, so the same purchase is not handed out twice. The record must be
    // attached and the flow must already hold the book's variables, since Raised skips unknown
    // names.
    const StoryVariables waiting = std::exchange(R.snapshots.LoadData->WaitingCurrencies, {});
    R.flow.UpdateBookVariables(Raised(R.flow.GetBookVariables(), waiting), R.GC.DataC->GetSafeCurrencies());
}

void OfferHooks::FinalizeOfferPurchase(const BOfferGameData& offer, int timer) {
    GameController& GC = R.GC;
    GC.MenuUI->OpenInformationWindow(Localiz::G("SuccessfulOfferPurchaseText"),
                                     Localiz::G("SuccessfulOfferButtonText"));
    // Negative once the offer's end has passed. With a timer of 3600 and 3000 seconds left, the
    // event gets 600.
    const int secondsLeft =
        RoundToInt((DateTime{offer.FinishDT} - GC.platform.clock.LocalNow()).TotalSeconds());
    GC.AnalyticsC->SendBookOfferBoughtEvent(offer.BookID, GC.DataC->GetCurrentChapterInBook(offer.BookID) + 1,
                                            offer.OfferID, offer.SystemName,
                                            Saturate<int>(qint64(timer) - secondsLeft));
}

} // namespace fablewick
