/*
 * Keeps the timed offers of the books, from activation to purchase or expiry, as records that move
 * between the saved active, expired and bought lists. InitializeBookOffersData takes the
 * definitions of the open book and ties the player to one system of offers; CheckChoiceCondition
 * then picks an offer and ActivateOffer records it. DeactivateOffer is the common way out of the
 * active list, and it also tells the book, the menu and the notifications. Update drives expiry
 * and the countdown once a second. Purchases work on copies of the records, so they can be
 * completed after an offer has ended.
 */
#include "economy/offers/BookOffersController.h"

#include "core/GameController.h"
#include "core/analytics/AnalyticsC.h"
#include "core/log/OwnDebug.h"
#include "core/state/SaveLoadSystem.h"
#include "core/texts/Localiz.h"
#include "core/util/Extensions.h"
#include "economy/offers/model/OfferRules.h"
#include "menu/MenuUIController.h"
#include "menu/notifications/NotificationsController.h"
#include "menu/slider/MainDynamicSlider.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "story/BookController.h"
#include "story/graph/AJFlowPlayer.h"
#include "story/packages/BundlesController.h"

namespace fablewick {
namespace {

using Extensions::MyFirst;

constexpr double RecoveryDelay = 15;

// The offer passed in must not be an element of the same list, because erasing shifts the entries
// while they are still being compared with it.
void RemoveOffer(std::vector<BOfferGameData>& list, const BOfferGameData& offer) {
    std::erase_if(list, [&](const BOfferGameData& entry) {
        return entry.BookID == offer.BookID && entry.OfferID == offer.OfferID;
    });
}

} // namespace

BOfferSLData& BookOffersController::SLData() const {
    return GC.DataC->Data.OffersData;
}

// Offers that ran out while the game was closed are ended before Update and
// GetNearestActiveOfferEnd begin to work.
void BookOffersController::Init() {
    CheckOffersExpired();
    Initialized = true;
}

// The old data goes first, so a missing file or one without a system to assign leaves no offers
// active for the book.
void BookOffersController::InitializeBookOffersData(std::optional<BOffersBookData> file) {
    ActiveBookOffersData.reset();
    ActiveBookID.clear();
    if (!file || !AssignSystem(*file))
        return;
    for (BOffersSystem& system : file->Systems) {
        for (BOffer& offer : system.Offers) {
            // Zero and an empty name stand for values left out of the file; they become a delay of
            // 4 and the common view.
            if (offer.DelayAfterChoiceAppears == 0)
                offer.DelayAfterChoiceAppears = 4;
            if (offer.ViewFilename.isEmpty())
                offer.ViewFilename = "offers_view";
        }
    }
    // The id has to be copied before the file is moved away.
    ActiveBookID = file->BookID;
    ActiveBookOffersData = std::move(file);
}

// The draw happens once per book and is saved, so the player keeps the same system in later
// sessions, even if the file's list changes.
bool BookOffersController::AssignSystem(const BOffersBookData& file) {
    if (SLData().AB_Data.contains(file.BookID))
        return true;
    if (file.ActiveAB.empty()) {
        OwnDebug::LogError("Server offers data error! No systems in AB field!");
        return false;
    }
    const QString name = GameController::IsItSeparateVersion()
                             ? "0"
                             : file.ActiveAB[GC.platform.random.Range(0, int(file.ActiveAB.size()))];
    SLData().AB_Data[file.BookID] = name;
    GC.DataC->Save();
    // From chapter 4 on, the system is still assigned but not reported as a segment.
    if (GC.BookC->GetActualChapterN(file.BookID) < 4)
        GC.AnalyticsC->SetUserSegmentation(Format("BOfferS_{0}", file.BookID), name);
    else
        OwnDebug::Log("User has already read important part of the book. So don't use segmentation.");
    return true;
}

QString BookOffersController::AssignedSystemName() const {
    const auto assigned = SLData().AB_Data.find(ActiveBookID);
    return assigned != SLData().AB_Data.end() ? assigned->second : "0";
}

// The pointer leads into ActiveBookOffersData, so it is good only until InitializeBookOffersData
// runs again.
const BOffersSystem* BookOffersController::GetActiveSystemForThisBook() const {
    if (!ActiveBookOffersData || HasUserGotZeroOfferSystemForThisBook())
        return nullptr;
    const auto* system = MyFirst(ActiveBookOffersData->Systems,
                                 [&](const BOffersSystem& one) { return one.Name == AssignedSystemName(); });
    if (!system)
        OwnDebug::LogError("Server offers data error! System not found!");
    return system;
}

// More than a lookup: when the definition cannot be found, the player's offer is deactivated and
// goes to the expired list. Pointers into the active list should not be used after a null result.
const BOffer* BookOffersController::GetOfferData(QString bookId, QString offerId) {
    if (const BOffersSystem* system = GetActiveSystemForThisBook()) {
        if (const auto* offer = MyFirst(system->Offers, [&](const BOffer& one) { return one.ID == offerId; }))
            return offer;
    }
    DeactivateOffer(std::move(bookId), offerId, false);
    OwnDebug::LogError("offer or system was deleted from server, deactivating active offer");
    return nullptr;
}

// One match is enough, since ActivateOffer removes the book's former offer before it adds another.
// The pointer is lost when the active list changes.
const BOfferGameData* BookOffersController::GetActiveOfferForThisBook(const QString& bookId) const {
    return MyFirst(SLData().ActiveOffers,
                   [&](const BOfferGameData& offer) { return offer.BookID == bookId; });
}

QStringList BookOffersController::GetBooksListWithActiveOffers() const {
    QStringList books;
    for (const BOfferGameData& offer : SLData().ActiveOffers)
        books += offer.BookID;
    return books;
}

void BookOffersController::CheckChoiceCondition(const QString& bookId, int chapterN,
                                                const QStringList& unavailableVars) {
    if (!ActiveBookOffersData)
        return;
    if (HasUserGotZeroOfferSystemForThisBook())
        return OwnDebug::Log("user has zero system in ab for this book");
    const BOffersSystem* system = GetActiveSystemForThisBook();
    if (!system)
        return OwnDebug::LogError("offers system was deleted from server");

    const BOfferGameData* active = GetActiveOfferForThisBook(bookId);
    // Null when the book has no active offer, or when its definition is gone and GetOfferData has
    // just ended it; in both cases there is nothing to beat.
    const BOffer* toBeat = active ? GetOfferData(bookId, active->OfferID) : nullptr;
    const OfferOccasion occasion{bookId, chapterN, unavailableVars, BookCurrencies()};
    // The result is used without a test for empty, so ChooseOffer has to return an offer that can
    // be calculated with these same currencies.
    if (const BOffer* offer = ChooseOffer(*system, SLData(), toBeat, occasion))
        ActivateOffer(bookId, system->Name, *offer, *CalculateOfferResult(*offer, occasion.currencies));
}

CurrencyValues BookOffersController::BookCurrencies() const {
    CurrencyValues values;
    for (const QString& name : GC.BundlesC->Meta.CurrenciesInOrderOfUI)
        values[name] = GC.BookC->FlowPlayer->GetVariableValueByName(
            BundlesController::ConvertLowerCurNameToVariableName(name));
    return values;
}

void BookOffersController::ActivateOffer(const QString& bookId, const QString& systemName,
                                         const BOffer& offer, BOfferResult results) {
    // An offer that gives way to a better one is filed as expired, not bought.
    if (const BOfferGameData* replaced = GetActiveOfferForThisBook(bookId))
        DeactivateOffer(bookId, replaced->OfferID, false);
    // Offers run on the device's local clock, and the expiry test and SecondsLeft must read the
    // same one.
    const DateTime finish = GC.platform.clock.LocalNow() + TimeSpan::FromSeconds(offer.Timer);
    SLData().ActiveOffers.push_back({bookId, systemName, offer.ID, offer.SpriteName, offer.ViewFilename,
                                     finish.Ticks, std::move(results)});
    OwnDebug::Log("BOC: Offer is activated: " + SLData().ActiveOffers.back().ToString());
    GC.DataC->Save();
    GC.BookC->ActivateOffer(offer.ID, true);
    GC.NotificationC->UpdateAllNotifications();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers pass ids from the records that this erases
void BookOffersController::DeactivateOffer(QString bookId, QString offerId, bool afterPurchase) {
    OwnDebug::LogFormat("BOC: Deactivate offer {0} in {1}, ap state = {2}", offerId, bookId, afterPurchase);
    GC.BookC->DeactivateActiveOffer(bookId);
    if (const BOfferGameData* active = FindOffer(SLData().ActiveOffers, bookId, offerId)) {
        auto& ended = afterPurchase ? SLData().BoughtOffers : SLData().ExpiredOffers;
        // The record is copied to its new list first, and the removal compares with that copy.
        // Comparing with the active entry itself would read a record that the erasing moves.
        RemoveOffer(SLData().ActiveOffers, ended.emplace_back(*active));
        GC.DataC->Save();
        GC.MenuUI->SliderUI->Launch();
    } else {
        OwnDebug::LogError("offer not found in active list");
    }
    GC.NotificationC->UpdateAllNotifications();
}

void BookOffersController::RemoveBookData(const QString& bookId) {
    // Must come before the lists are emptied, because it moves the active offer into the expired
    // one.
    if (const BOfferGameData* active = GetActiveOfferForThisBook(bookId))
        DeactivateOffer(bookId, active->OfferID, false);
    for (auto* ended : {&SLData().ExpiredOffers, &SLData().BoughtOffers})
        std::erase_if(*ended, [&](const BOfferGameData& offer) { return offer.BookID == bookId; });
    GC.DataC->Save();
}

void BookOffersController::Update(float deltaTime) {
    // The timer is counted down only while some offer is active, and after each pass it is set to
    // one second.
    if (!Initialized || !HasAnyActiveOffer() || (CheckOffersExpiredTimer -= deltaTime) > 0)
        return;
    FeedCountdown();
    CheckOffersExpired();
    CheckOffersExpiredTimer = 1;
}

void BookOffersController::CheckOffersExpired() {
    // Goes through a copy, since DeactivateOffer erases from the active list during the loop.
    for (const BOfferGameData& offer : std::vector(SLData().ActiveOffers)) {
        if (offer.FinishDT < GC.platform.clock.LocalNow().Ticks) {
            OwnDebug::Log("BOC: Offer is expired: " + offer.ToString());
            DeactivateOffer(offer.BookID, offer.OfferID, false);
        }
    }
}

// Rounds down: half a second left gives 0, and half a second past the end gives -1.
int BookOffersController::SecondsLeft(const BOfferGameData& offer) const {
    return Saturate<int>(
        std::floor((DateTime{offer.FinishDT} - GC.platform.clock.LocalNow()).TotalSeconds()));
}

int BookOffersController::GetNearestActiveOfferEnd() const {
    if (!Initialized || !HasAnyActiveOffer())
        return -1;
    return SecondsLeft(*std::ranges::min_element(SLData().ActiveOffers, {}, &BOfferGameData::FinishDT));
}

// There is one place for a listener, so a new screen replaces the former. It is fed at once rather
// than at the next one-second pass.
void BookOffersController::RegisterBookUI(Callback<int> handler, const BOfferGameData& offer) {
    ActiveTimerHandler = std::move(handler);
    ActiveTimersOffer = offer;
    FeedCountdown();
}

void BookOffersController::FeedCountdown() const {
    // Nothing is sent at zero or below, so the handler cannot learn from this call that the offer
    // has ended.
    if (const int left = SecondsLeft(ActiveTimersOffer); left > 0)
        Run(ActiveTimerHandler, left);
}

// The order holds copies, so what was paid for stays known even if the offer expires or is
// replaced before the store answers.
std::optional<BookOfferOrder> BookOffersController::OrderForActiveBook() {
    const BOfferGameData* active = GetActiveOfferForThisBook(ActiveBookID);
    const BOffer* definition = active ? GetOfferDataForActiveBook(active->OfferID) : nullptr;
    if (!definition)
        return std::nullopt;
    return BookOfferOrder{*active, definition->Timer};
}

void BookOffersController::SuccessPurchaseHandler(const BookOfferOrder& order) {
    const BOfferGameData& offer = order.Offer;
    // The record changes first: the grant builds the shown choice again, which may activate the next offer.
    if (FindOffer(SLData().ActiveOffers, offer.BookID, offer.OfferID)) {
        DeactivateOffer(offer.BookID, offer.OfferID, true);
    } else {
        // The offer ended while the purchase was under way, so its record goes from expired to
        // bought. If it is in neither list, the removal does nothing and the order's copy is still
        // added.
        RemoveOffer(SLData().ExpiredOffers, offer);
        SLData().BoughtOffers.push_back(offer);
    }
    GC.BookC->OfferSuccessPurchaseHandler(offer, order.Timer);
}

// Without an order, the latest recorded offer is taken, and it is looked up after the delay, not
// before. The recovery is passed to settle as an action, holding its own copy of the offer.
void BookOffersController::PlanPurchaseOfferRecovering(std::optional<BookOfferOrder> order,
                                                       Callback<const Action&> settle) {
    GC.MenuUI->OpenInformationWindow(Localiz::G("OfferRecoveringIntroText"));
    After(RecoveryDelay, [this, order = std::move(order), settle = std::move(settle)] {
        if (const BOfferGameData* offer = order ? &order->Offer : LastOfferMade())
            settle([this, offer = *offer] { Recover(offer); });
        else
            GC.MenuUI->OpenInformationWindow(Localiz::G("OfferRecoveringFailText"));
    });
}

// New records are added at the back, so the last one is the newest of its list. An active offer
// comes before any expired one, and an expired one before any bought one.
const BOfferGameData* BookOffersController::LastOfferMade() const {
    for (const auto* list : {&SLData().ActiveOffers, &SLData().ExpiredOffers, &SLData().BoughtOffers}) {
        if (!list->empty())
            return &list->back();
    }
    return nullptr;
}

void BookOffersController::Recover(const BOfferGameData& offer) {
    // The amounts go into the saved resume point, from which the book must then be opened afresh.
    BookController& book = *GC.BookC;
    // The book is closed before the amounts are applied, so that a running book does not go on
    // with its old values.
    if (book.IsInvisibleModeActive())
        book.CloseOfferDuringInvisibleMode();
    else if (book.IsOpeningRightNow)
        book.CloseBook(true);
    book.ClearLastBook();
    book.WasOpenedInThisSession = false;

    book.ApplyOfferResourcesThroughSLController(offer);
    if (FindOffer(SLData().ActiveOffers, offer.BookID, offer.OfferID))
        DeactivateOffer(offer.BookID, offer.OfferID, false);
    GC.MenuUI->OpenInformationWindow(Localiz::G("OfferRecoveringSuccessText"));
}

} // namespace fablewick
