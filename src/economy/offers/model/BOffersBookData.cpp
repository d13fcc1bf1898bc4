/*
 * Reads the offers text out of a package and parses it, passing on the failure of either step.
 */
#include "economy/offers/model/BOffersBookData.h"

#include "platform/json/Json.h"
#include "platform/storage/Package.h"

namespace fablewick {

Result<BOffersBookData> ReadBookOffers(const Package& package) {
    const auto text = package.ReadText("offers_data");
    return text ? Json::Read<BOffersBookData>(*text) : text.Failure();
}

} // namespace fablewick
