#pragma once

#include "economy/offers/model/BOffersBookData.h"
#include "platform/base/Result.h"

#include <QStringList>

namespace fablewick {

/// The book's currencies by their lower-case names.
using CurrencyValues = std::map<QString, int>;

/// Works out "25", "courage+3", "10-courage" or "courage*1.5". A product is rounded up.
std::optional<int> EvaluateOfferValue(const QString& expression, const CurrencyValues& currencies);

/// The offer's result with its values worked out, or what is wrong with the offer.
Result<BOfferResult> CalculateOfferResult(const BOffer& offer, const CurrencyValues& currencies);

/// The entry of that book and offer, or null.
const BOfferGameData* FindOffer(const std::vector<BOfferGameData>& list, const QString& bookId,
                                const QString& offerId);

/// A choice that the player cannot pay for.
struct OfferOccasion {
    QString bookId;
    int chapterN = 0;
    QStringList lackedCurrencies;
    CurrencyValues currencies;
};

/// The offer of the highest priority whose condition holds, a later one winning a tie; null when there is
/// none that is at least as good as the active one. Malformed offers are logged and passed over.
const BOffer* ChooseOffer(const BOffersSystem& system, const BOfferSLData& history, const BOffer* active,
                          const OfferOccasion& occasion);

} // namespace fablewick
