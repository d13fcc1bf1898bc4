#pragma once

#include "platform/json/Record.h"

namespace fablewick {

struct StartOfferData {
    bool FirstSpendingIsPassed = false;
    /// Lines read since the first spending; -1 while they are not counted.
    int PhrasesCount = -1;
    /// Which of the three start packs were bought.
    std::vector<bool> IsStartOfferChecked{false, false, false};
};
BOOST_DESCRIBE_STRUCT(StartOfferData, (), (FirstSpendingIsPassed, PhrasesCount, IsStartOfferChecked))

/// The saved state of the hard offers. Times are whole seconds of the device's local clock.
struct HardOffers_Data {
    /// The assigned configuration, or "None".
    QString CondifID;
    bool IsPaying = false;
    int ExstraProfit = 0;
    int MaxCostLevel = 0;
    float MaxPrice = 0;
    float PriceSum = 0;
    int ProfitLevel = 0;
    int CostLevel = 0;
    bool ReadyToOffer = false;
    int BuyedCount = 0;
    bool IsOfferActive = false;
    bool StartOfferShowed = false;
    QString CurrentOffer = "";
    QString CurrentIapId;
    float CurrentProfit = 0;
    /// The end of the running offer, or of the pause after one.
    std::int64_t EndTime = 0;
    std::vector<std::int64_t> OpenShopTimes{0, 0, 0};
    fablewick::StartOfferData StartOfferData;
    int CurrentBgNumber = 1;
};
BOOST_DESCRIBE_STRUCT(HardOffers_Data, (),
                      (CondifID, IsPaying, ExstraProfit, MaxCostLevel, MaxPrice, PriceSum, ProfitLevel,
                       CostLevel, ReadyToOffer, BuyedCount, IsOfferActive, StartOfferShowed, CurrentOffer,
                       CurrentIapId, CurrentProfit, EndTime, OpenShopTimes, StartOfferData, CurrentBgNumber))

/// A pack, and its place on the ladder of costs and profits.
struct HardOffers_Offer {
    QString OfferId;
    QString IAPId;
    int CostLevel = 0;
    int ProfitLevel = 0;
    int DiamondsCount = 0;
    int TicketsCount = 0;
};
BOOST_DESCRIBE_STRUCT(HardOffers_Offer, (),
                      (OfferId, IAPId, CostLevel, ProfitLevel, DiamondsCount, TicketsCount))

/// A row of the ladder: the packs by profit column, an empty id being an empty cell.
struct HardOffers_OfferArray {
    std::vector<QString> Offers;
};
BOOST_DESCRIBE_STRUCT(HardOffers_OfferArray, (), (Offers))

/// One variant of the hard offers. Times are seconds and costs US dollars.
struct AB_Configuration {
    QString ID;
    int SpecialOfferTimer = 0;
    int StartOffersTimer = 0;
    int OffersDelayTimer = 0;
    int MaxOffersDelayTimer = 0;
    std::vector<QString> StartOffers;
    int StartOfferBonus = 0;
    int StartOffersPhrasesCount = 0;
    int OfferNotificationTime = 0;
    int OpenShopTime = 0;
    float OneDiamondCost = 0;
    float OneTicketCost = 0;
    std::vector<float> ProfitValues;
    std::vector<HardOffers_OfferArray> Table;
};
BOOST_DESCRIBE_STRUCT(AB_Configuration, (),
                      (ID, SpecialOfferTimer, StartOffersTimer, OffersDelayTimer, MaxOffersDelayTimer,
                       StartOffers, StartOfferBonus, StartOffersPhrasesCount, OfferNotificationTime,
                       OpenShopTime, OneDiamondCost, OneTicketCost, ProfitValues, Table))

/// The hard offers' section of the catalogue.
struct HardOffers_ABData {
    bool Enabled = false;
    /// "Random", or the id of the variant that everybody gets.
    QString AB_Mode;
    std::vector<AB_Configuration> AB_Variants;
    std::vector<HardOffers_Offer> Offers;
};
BOOST_DESCRIBE_STRUCT(HardOffers_ABData, (), (Enabled, AB_Mode, AB_Variants, Offers))

/// Takes out the packs whose amounts are not sane, and sets a bonus that is not sane to none.
void LeaveOutUnsoundAmounts(HardOffers_ABData& offers);

} // namespace fablewick
