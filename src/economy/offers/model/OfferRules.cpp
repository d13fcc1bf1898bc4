/*
 * Picks the offer that suits a choice the player cannot pay for, and works out the amounts an
 * offer gives. ChooseOffer first calculates each offer's result, so that a malformed one drops
 * out, and then tests its condition against the history, the active offer and the occasion.
 * Nothing here keeps state or changes the history; the caller has to act on the choice.
 */
#include "economy/offers/model/OfferRules.h"

#include "core/log/OwnDebug.h"
#include "economy/model/EconomyData.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace fablewick {
namespace {

// A currency name is tried before a number. Outside a product only whole numbers are read, so
// "1.5" gives nothing there.
std::optional<double> Operand(const QString& piece, const CurrencyValues& currencies, bool mayHaveFraction) {
    if (const auto currency = currencies.find(piece.trimmed()); currency != currencies.end())
        return currency->second;
    bool ok = false;
    const double number = mayHaveFraction ? piece.toDouble(&ok) : piece.toInt(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool Holds(const BOfferCondition& condition, const BOfferSLData& history, const BOffer* active,
           const OfferOccasion& occasion) {
    using namespace std::ranges;
    const auto lacked = [&](const QString& name) { return occasion.lackedCurrencies.contains(name); };
    const auto bought = [&](const QString& id) {
        return FindOffer(history.BoughtOffers, occasion.bookId, id) != nullptr;
    };
    // Bought, expired and running offers all count as shown.
    const auto shown = [&](const QString& id) {
        return bought(id) || FindOffer(history.ExpiredOffers, occasion.bookId, id) ||
               (active && active->ID == id);
    };
    // Both chapter bounds are included: 2 to 4 holds in chapters 2, 3 and 4. With empty Vars "or"
    // fails, while the other case holds.
    return condition.StartChapterN <= occasion.chapterN && occasion.chapterN <= condition.EndChapterN &&
           (condition.VarsOperator == u"or" ? any_of(condition.Vars, lacked)
                                            : all_of(condition.Vars, lacked)) &&
           (condition.IfOffersBought.empty() || any_of(condition.IfOffersBought, bought)) &&
           none_of(condition.IfOffersNotBought, bought) && none_of(condition.IfOffersNotShowed, shown);
}

} // namespace

std::optional<int> EvaluateOfferValue(const QString& expression, const CurrencyValues& currencies) {
    // The first sign in this order that occurs decides the split. "2*3+1" is therefore cut at the
    // plus, and its left piece "2*3" is no number, so the whole gives nothing.
    for (const char16_t sign : {u'+', u'-', u'*'}) {
        const QStringList pieces = expression.split(QChar(sign));
        if (pieces.size() < 2)
            continue;
        const auto first = Operand(pieces[0], currencies, sign == u'*');
        const auto second = Operand(pieces[1], currencies, sign == u'*');
        if (!first || !second)
            return std::nullopt;
        // The margin keeps 10 * 1.1, which comes out a hair above 11, from being rounded up to 12.
        if (sign == u'*')
            return Saturate<int>(std::ceil(*first * *second - 1e-7));
        // The operands are doubles, so the sum of two large ints cannot overflow before it is
        // narrowed.
        return Saturate<int>(sign == u'+' ? *first + *second : *first - *second);
    }
    const auto whole = Operand(expression, currencies, false);
    return whole ? std::optional(int(*whole)) : std::nullopt;
}

Result<BOfferResult> CalculateOfferResult(const BOffer& offer, const CurrencyValues& currencies) {
    if (!offer.Result || offer.Result->Currencies.empty())
        return Error{"it gives nothing"};
    BOfferResult result = *offer.Result;
    // Surplus values are ignored, but a missing one would make the loop read past the end of
    // Values.
    if (result.Values.size() < result.Currencies.size())
        return Error{"it has fewer values than currencies"};
    // The field is part of the described record and may arrive filled; leftovers would push the
    // new values out of step with Currencies.
    result.CalculatedValues.clear();
    for (std::size_t i = 0; i < result.Currencies.size(); ++i) {
        const auto value = EvaluateOfferValue(result.Values[i], currencies);
        if (!value)
            return Error{"its value \"" + result.Values[i] + "\" cannot be read"};
        // With courage at 3, "courage-10" comes to -7, and the whole offer is refused rather than
        // just that currency.
        if (!Balances::IsSane(*value))
            return Error{Format("its value \"{0}\" comes to {1}, and an amount is 0 to {2}", result.Values[i],
                                *value, Balances::MostAtOnce)};
        result.CalculatedValues.push_back(*value);
    }
    return result;
}

const BOfferGameData* FindOffer(const std::vector<BOfferGameData>& list, const QString& bookId,
                                const QString& offerId) {
    const auto found = std::ranges::find_if(list, [&](const BOfferGameData& entry) {
        return entry.BookID == bookId && entry.OfferID == offerId;
    });
    // The pointer leads into the caller's vector and dies when that vector reallocates or drops
    // the entry.
    return found != list.end() ? &*found : nullptr;
}

const BOffer* ChooseOffer(const BOffersSystem& system, const BOfferSLData& history, const BOffer* active,
                          const OfferOccasion& occasion) {
    const BOffer* best = nullptr;
    // Without an active offer any priority from -1 up can win. With an active one of priority 5,
    // an offer of 4 is passed over and another of 5 replaces it.
    int bestPriority = active ? active->Priority : -1;
    for (const BOffer& offer : system.Offers) {
        // The result serves only as a check here; the amounts are not returned with the choice.
        const auto result =
            offer.Condition ? CalculateOfferResult(offer, occasion.currencies) : Error{"it has no condition"};
        if (!result) {
            OwnDebug::LogErrorFormat("BOC: offer {0} is skipped: {1}", offer.ID, result.Message());
            continue;
        }
        // No offer is made twice.
        BOfferCondition condition = *offer.Condition;
        // Adding the offer's own id to a copy of its condition lets Holds reject it like any other
        // shown offer. Without this the active offer could win the tie against itself.
        condition.IfOffersNotShowed.push_back(offer.ID);
        if (offer.Priority >= bestPriority && Holds(condition, history, active, occasion)) {
            best = &offer;
            bestPriority = offer.Priority;
        }
    }
    return best;
}

} // namespace fablewick
