#pragma once

#include "economy/model/PurchasesData.h"
#include "economy/offers/model/BOffersBookData.h"
#include "platform/loop/Component.h"

namespace fablewick {

class GameController;

/// Time-limited bundles of a book's own currencies, offered when the player cannot pay for a choice.
/// A book has at most one active offer. What the lookups point to lasts until the offers next change.
class BookOffersController : public Component {
public:
    explicit BookOffersController(GameController& gc) : GC(gc) {}

    /// Needs the saved state, whose record of the offers it works on.
    void Init();
    /// Takes over the offers file of the book that was just loaded, if it has one.
    void InitializeBookOffersData(std::optional<BOffersBookData> file);
    /// Activates the best offer for a choice that asks for currencies which the player lacks.
    void CheckChoiceCondition(const QString& bookId, int chapterN, const QStringList& unavailableVars);
    void DeactivateOffer(QString bookId, QString offerId, bool afterPurchase);
    /// Forgets the book's offers, but not its assigned system.
    void RemoveBookData(const QString& bookId);

    const BOfferGameData* GetActiveOfferForThisBook(const QString& bookId) const;
    /// The definition in the loaded book's file. An offer that has none is deactivated.
    const BOffer* GetOfferDataForActiveBook(const QString& offerId) {
        return GetOfferData(ActiveBookID, offerId);
    }
    bool HasAnyActiveOffer() const { return !SLData().ActiveOffers.empty(); }
    QStringList GetBooksListWithActiveOffers() const;
    /// Seconds to the earliest end; -1 without an active offer.
    int GetNearestActiveOfferEnd() const;
    bool IsActiveOffersSystemForThisBookExist() const { return ActiveBookOffersData.has_value(); }

    /// The handler gets the seconds left: now, and every second while there are any.
    void RegisterBookUI(Callback<int> handler, const BOfferGameData& offer);
    void UnregisterBookUI() { ActiveTimerHandler = nullptr; }

    // Purchases.

    /// What a purchase that starts now is for; nothing when the loaded book has no active offer.
    std::optional<BookOfferOrder> OrderForActiveBook();
    /// Grants the offer, also when it ran out while the player was paying.
    void SuccessPurchaseHandler(const BookOfferOrder& order);
    /// Announces an offer that was paid for in an earlier run, and a while later hands its grant to `settle`.
    /// Without an order, the offer made last is taken to be the one.
    void PlanPurchaseOfferRecovering(std::optional<BookOfferOrder> order, Callback<const Action&> settle);
    /// For testers: the same without a purchase behind it.
    void PlanPurchaseOfferRecovering() {
        PlanPurchaseOfferRecovering({}, [](const Action& grant) { grant(); });
    }

protected:
    void Update(float deltaTime) override;

private:
    BOfferSLData& SLData() const;
    bool AssignSystem(const BOffersBookData& file);
    QString AssignedSystemName() const;
    bool HasUserGotZeroOfferSystemForThisBook() const { return AssignedSystemName() == u"0"; }
    const BOffersSystem* GetActiveSystemForThisBook() const;
    const BOffer* GetOfferData(QString bookId, QString offerId);
    std::map<QString, int> BookCurrencies() const;

    void ActivateOffer(const QString& bookId, const QString& systemName, const BOffer& offer,
                       BOfferResult results);
    void CheckOffersExpired();
    void FeedCountdown() const;
    int SecondsLeft(const BOfferGameData& offer) const;
    const BOfferGameData* LastOfferMade() const;
    void Recover(const BOfferGameData& offer);

    GameController& GC;
    bool Initialized = false;
    QString ActiveBookID;
    std::optional<BOffersBookData> ActiveBookOffersData;
    BOfferGameData ActiveTimersOffer;
    Callback<int> ActiveTimerHandler;
    float CheckOffersExpiredTimer = 0;
};

} // namespace fablewick
