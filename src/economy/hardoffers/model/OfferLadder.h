#pragma once

#include "economy/hardoffers/model/HardOffers_Data.h"

#include <functional>

namespace fablewick {

/// Where a player stands on the ladder of special offers, whose rows are prices and whose columns are
/// profits, and how each event moves them. It trusts neither the catalogue's table nor the saved position.
class OfferLadder {
public:
    static constexpr int StartPacksCount = 3;
    /// The US-dollar price of a store id.
    using PriceList = std::function<float(const QString&)>;

    OfferLadder(HardOffers_Data& data, AB_Configuration config, std::vector<HardOffers_Offer> allOffers,
                PriceList priceOf);

    const AB_Configuration& Config() const { return ABConfig; }
    const HardOffers_Offer* GetOfferById(const QString& offerId) const;
    /// Null when the configuration lacks that plate's pack.
    const HardOffers_Offer* StartPack(int number) const;
    bool HasStartPacks() const { return StartPack(0) && StartPack(1) && StartPack(2); }
    bool IsStartPackBought(int number) const;
    int BoughtStartPacks() const;

    /// The price-to-value ratio of the pack's column; 0 when there is none.
    float ColumnProfit(const HardOffers_Offer& pack) const;
    /// The same for the current special offer, which past the last column is worked out from its contents.
    float SpecialProfit(const HardOffers_Offer& pack) const;

    /// Makes the next special offer the current one. False, with nothing changed, when the table gives none.
    bool GetNextOffer();

    void StartPackBought(const HardOffers_Offer& pack, int number);
    void StartOfferEnded();
    void SpecialOfferBought();
    void SpecialOfferExpired();
    /// Any purchase at that price, in the shop too.
    void Purchased(float price);

private:
    int LastRow() const { return std::max(0, int(ABConfig.Table.size()) - 1); }
    /// Empty outside the table.
    QString Cell(int row, int column) const;

    HardOffers_Data& data;
    AB_Configuration ABConfig;
    std::vector<HardOffers_Offer> AllOffers;
    PriceList priceOf_;
};

} // namespace fablewick
