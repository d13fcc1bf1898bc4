#pragma once

#include "economy/offers/model/BOfferSLData.h"
#include "platform/base/Result.h"

namespace fablewick {

/// When an offer may appear. The lists hold ids of other offers of the same book.
struct BOfferCondition {
    int StartChapterN = 0;
    int EndChapterN = 0;
    /// "or" asks for any of Vars; anything else for all of them.
    QString VarsOperator;
    /// Currencies that the player lacks.
    std::vector<QString> Vars;
    std::vector<QString> IfOffersBought;
    std::vector<QString> IfOffersNotBought;
    std::vector<QString> IfOffersNotShowed;
};
BOOST_DESCRIBE_STRUCT(BOfferCondition, (),
                      (StartChapterN, EndChapterN, VarsOperator, Vars, IfOffersBought, IfOffersNotBought,
                       IfOffersNotShowed))

struct BOffer {
    QString ID;
    /// The product's index in the shop's Offers section.
    int PriceID = 0;
    /// Seconds from its activation to its end.
    int Timer = 0;
    int DelayAfterChoiceAppears = 0;
    int Priority = 0;
    std::optional<BOfferCondition> Condition;
    std::optional<BOfferResult> Result;
    QString SpriteName;
    QString ViewFilename;
};
BOOST_DESCRIBE_STRUCT(BOffer, (),
                      (ID, PriceID, Timer, DelayAfterChoiceAppears, Priority, Condition, Result, SpriteName,
                       ViewFilename))

/// One A/B variant of a book's offers.
struct BOffersSystem {
    QString Name;
    std::vector<BOffer> Offers;
};
BOOST_DESCRIBE_STRUCT(BOffersSystem, (), (Name, Offers))

/// The file "offers_data" of a book's offers package.
struct BOffersBookData {
    QString BookID;
    /// The systems among which a player is drawn. "0" is no offers.
    std::vector<QString> ActiveAB;
    std::vector<BOffersSystem> Systems;
};
BOOST_DESCRIBE_STRUCT(BOffersBookData, (), (BookID, ActiveAB, Systems))

class Package;

/// The book's offers as the reader takes them from its offers package; the packer reads a package that it
/// makes with the same call, so that a book whose offers the reader would drop is not published.
Result<BOffersBookData> ReadBookOffers(const Package& package);

} // namespace fablewick
