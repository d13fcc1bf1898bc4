/*
 * Cleans loaded offers in place, dropping a bad pack whole but keeping a variant whose bonus is
 * bad.
 */
#include "economy/hardoffers/model/HardOffers_Data.h"

#include "economy/model/EconomyData.h"
#include "platform/base/Format.h"

namespace fablewick {

void LeaveOutUnsoundAmounts(HardOffers_ABData& offers) {
    // Table cells keep the id of a dropped pack, so GetNextOffer returns false on reaching one.
    std::erase_if(offers.Offers, [](const HardOffers_Offer& pack) {
        return !Balances::AreSane("The hard offers' pack " + pack.OfferId,
                                  {pack.DiamondsCount, pack.TicketsCount});
    });
    for (AB_Configuration& variant : offers.AB_Variants) {
        if (!Balances::AreSane("The start offers' bonus of " + variant.ID, {variant.StartOfferBonus}))
            variant.StartOfferBonus = 0;
    }
}

} // namespace fablewick
