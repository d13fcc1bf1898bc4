#pragma once

#include <QString>

namespace fablewick {

struct BOfferGameData;
struct Reading;

/// Shows the open book's offer in the reader, and puts what was bought into the story.
class OfferHooks {
public:
    explicit OfferHooks(Reading& reading) : R(reading) {}

    void CheckOfferExistence(bool openWindow);
    void ActivateOffer(const QString& offerId, bool isNew);
    /// Takes the offer, if there is one, off the screen.
    void Dismiss();

    void InitializeOfferPurchase();
    void Grant(const BOfferGameData& offer, int timer);
    void ApplyToSavedProgress(const BOfferGameData& offer);
    /// Hands a story that is about to begin what was bought for it beforehand.
    void ApplyWaitingCurrencies();

private:
    bool IsWalking(const QString& bookId) const;
    void ApplyToStory(const BOfferGameData& offer);
    void FinalizeOfferPurchase(const BOfferGameData& offer, int timer);

    Reading& R;
    QString ActiveOfferID;
};

} // namespace fablewick
