#pragma once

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
    const BOffer* GetOfferDataForActiveBook(const QString& offerId) { return GetOfferData(ActiveBookID, offerId); }
    bool HasAnyActiveOffer() const;
    QStringList GetBooksListWithActiveOffers() const;
    /// Seconds to the earliest end; -1 without an active offer.
    int GetNearestActiveOfferEnd() const;
    bool IsActiveOffersSystemForThisBookExist() const { return ActiveBookOffersData.has_value(); }

    /// The handler gets the seconds left: now, and every second while there are any.
    void RegisterBookUI(Callback<int> handler, const BOfferGameData& offer);
    void UnregisterBookUI() { ActiveTimerHandler = nullptr; }

private:
    const BOffer* GetOfferData(QString bookId, QString offerId);

    GameController& GC;
    QString ActiveBookID;
    std::optional<BOffersBookData> ActiveBookOffersData;
    Callback<int> ActiveTimerHandler;
};

} // namespace fablewick
