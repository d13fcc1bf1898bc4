#pragma once

#include "platform/json/Record.h"

namespace fablewick {

/// What a book offer gives: three lists that run side by side.
struct BOfferResult {
    std::vector<QString> Currencies;
    /// Expressions, which the offer's activation works out into CalculatedValues.
    std::vector<QString> Values;
    std::vector<int> CalculatedValues;
};
BOOST_DESCRIBE_STRUCT(BOfferResult, (), (Currencies, Values, CalculatedValues))

/// An offer that was made to the player.
struct BOfferGameData {
    QString BookID;
    QString SystemName;
    QString OfferID;
    QString SpriteName;
    QString ViewFilename;
    /// Ticks of the device's local clock.
    std::int64_t FinishDT = 0;
    BOfferResult CalculatedResults;

    QString ToString() const { return OfferID + u'/' + BookID + u'/' + SystemName; }
};
BOOST_DESCRIBE_STRUCT(BOfferGameData, (),
                      (BookID, SystemName, OfferID, SpriteName, ViewFilename, FinishDT, CalculatedResults))

struct BOfferSLData {
    /// At most one for each book.
    std::vector<BOfferGameData> ActiveOffers;
    std::vector<BOfferGameData> BoughtOffers;
    std::vector<BOfferGameData> ExpiredOffers;
    /// The offer system assigned to each book; "0" for none.
    std::map<QString, QString> AB_Data;
};
BOOST_DESCRIBE_STRUCT(BOfferSLData, (), (ActiveOffers, BoughtOffers, ExpiredOffers, AB_Data))

} // namespace fablewick
