/*
 * Decides which pack a player is offered next and at what price, on a table with cost levels as
 * rows and profit levels as columns. The position lives in the shared HardOffers_Data record:
 * purchases and expiries move its levels, and GetNextOffer turns them into CurrentOffer and
 * CurrentIapId. These two may name different packs, one giving the contents and the other the
 * price. Lookups outside a list give empty values, so short or uneven tables read as empty cells.
 */
#include "economy/hardoffers/model/OfferLadder.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace fablewick {
namespace {

constexpr int BestProfitLevel = 3;

/// A default value outside the list.
template <class T>
T At(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? T(list[index]) : T{};
}

} // namespace

OfferLadder::OfferLadder(HardOffers_Data& data, AB_Configuration config,
                         std::vector<HardOffers_Offer> allOffers, PriceList priceOf)
    : data(data), ABConfig(std::move(config)), AllOffers(std::move(allOffers)), priceOf_(std::move(priceOf)) {
}

const HardOffers_Offer* OfferLadder::GetOfferById(const QString& offerId) const {
    // An empty id marks an empty cell, so it matches no pack, not even one whose own id is empty.
    const auto found = std::ranges::find(AllOffers, offerId, &HardOffers_Offer::OfferId);
    return !offerId.isEmpty() && found != AllOffers.end() ? &*found : nullptr;
}

const HardOffers_Offer* OfferLadder::StartPack(int number) const {
    return GetOfferById(At(ABConfig.StartOffers, number));
}

bool OfferLadder::IsStartPackBought(int number) const {
    return At(data.StartOfferData.IsStartOfferChecked, number);
}

int OfferLadder::BoughtStartPacks() const {
    return IsStartPackBought(0) + IsStartPackBought(1) + IsStartPackBought(2);
}

QString OfferLadder::Cell(int row, int column) const {
    return At(At(ABConfig.Table, row).Offers, column);
}

float OfferLadder::ColumnProfit(const HardOffers_Offer& pack) const {
    return At(ABConfig.ProfitValues, pack.ProfitLevel);
}

float OfferLadder::SpecialProfit(const HardOffers_Offer& pack) const {
    // With extra steps the contents may come from a higher row than the price, so the ratio is
    // worked out from the price really charged. Contents worth 6 dollars sold for 3 give 0.5.
    if (data.ExstraProfit <= 0)
        return ColumnProfit(pack);
    const float value = float(pack.DiamondsCount) * ABConfig.OneDiamondCost +
                        float(pack.TicketsCount) * ABConfig.OneTicketCost;
    return value > 0 ? priceOf_(data.CurrentIapId) / value : 0;
}

bool OfferLadder::GetNextOffer() {
    const int width = int(At(ABConfig.Table, 0).Offers.size());
    const int ownRow = std::clamp(data.CostLevel, 0, LastRow());
    // Contents from a higher row are still sold at the top price of the player's own.
    const HardOffers_Offer* priced = GetOfferById(Cell(ownRow, width - 1));
    // This also covers a width of 0, where column -1 is empty, and so keeps the divisions below
    // from dividing by zero.
    if (!priced)
        return false;

    // The cells are counted row after row.
    const int lastCell = LastRow() * width + width - 1;
    const int steps = std::clamp(SaturatingAdd(data.ExstraProfit, data.ProfitLevel), 0, lastCell);
    // With 3 rows of 4, CostLevel 1, ExstraProfit 2 and ProfitLevel 3, first is 1 * 4 + 5 = 9: row
    // 2, column 1, at the price of row 1, column 3.
    const int first = std::min(ownRow * width + steps, lastCell);
    int cell = first;
    while (cell < lastCell && Cell(cell / width, cell % width).isEmpty())
        ++cell;
    const HardOffers_Offer* pack = GetOfferById(Cell(cell / width, cell % width));
    if (!pack)
        return false;

    // Skipped empty cells count as steps taken; otherwise the next expiry would step into the gap
    // and offer the same pack again.
    data.ProfitLevel = SaturatingAdd(data.ProfitLevel, cell - first);
    data.CurrentOffer = pack->OfferId;
    data.CurrentIapId = priced->IAPId;
    return true;
}

void OfferLadder::StartPackBought(const HardOffers_Offer& pack, int number) {
    const float price = priceOf_(pack.IAPId);
    data.MaxCostLevel = std::max(data.MaxCostLevel, pack.CostLevel);
    data.PriceSum += price;
    data.MaxPrice = std::max(data.MaxPrice, price);
    data.IsPaying = true;
    // A saved list may be shorter than the number of packs, and the write below needs its place to
    // exist.
    data.StartOfferData.IsStartOfferChecked.resize(StartPacksCount);
    data.StartOfferData.IsStartOfferChecked[std::clamp(number, 0, StartPacksCount - 1)] = true;
}

void OfferLadder::StartOfferEnded() {
    if (!HasStartPacks())
        return;
    if (BoughtStartPacks() == 0) {
        // With nothing bought, the ladder starts one row below the first pack, but not below row
        // 0.
        data.CostLevel = std::max(StartPack(0)->CostLevel, 1) - 1;
        data.ProfitLevel = StartPack(0)->ProfitLevel;
        return;
    }
    int highestCost = 0;
    int profitSum = 0;
    for (int number = 0; number < StartPacksCount; ++number) {
        if (IsStartPackBought(number)) {
            highestCost = std::max(highestCost, StartPack(number)->CostLevel);
            profitSum = SaturatingAdd(profitSum, StartPack(number)->ProfitLevel);
        }
    }
    // Packs of cost levels 1 and 3 with profit levels 1 and 2 lead to row 4, or the last row if
    // lower, and to profit level 3 / 2 = 1.
    data.CostLevel = std::min(SaturatingAdd(highestCost, 1), LastRow());
    data.ProfitLevel = profitSum / BoughtStartPacks();
}

void OfferLadder::SpecialOfferBought() {
    data.IsPaying = true;
    data.CostLevel = std::min(SaturatingAdd(data.CostLevel, 1), LastRow());
    data.MaxCostLevel = std::max(data.MaxCostLevel, data.CostLevel);
    data.ProfitLevel = 0;
    data.ExstraProfit = 0;
}

void OfferLadder::SpecialOfferExpired() {
    // A non-payer at cost level 1 and profit level 2 goes to profit level 3, then to row 0, and
    // then gains ExstraProfit at each expiry. A payer returns to the highest level reached and
    // stays there.
    if (data.IsPaying)
        data.CostLevel = data.MaxCostLevel;
    if (data.ProfitLevel < BestProfitLevel)
        ++data.ProfitLevel;
    else if (data.IsPaying)
        return;
    else if (data.CostLevel >= 1)
        --data.CostLevel;
    else
        ++data.ExstraProfit;
}

void OfferLadder::Purchased(float price) {
    if (price > data.MaxPrice) {
        // The first row whose opening pack costs at least this much counts as reached: with rows
        // at 2, 5 and 10, a price of 6 gives row 2. CostLevel itself follows when an offer
        // expires.
        for (int row = 0; row <= LastRow(); ++row) {
            if (const HardOffers_Offer* pack = GetOfferById(Cell(row, 0));
                pack && priceOf_(pack->IAPId) >= price) {
                data.MaxCostLevel = std::max(data.MaxCostLevel, row);
                break;
            }
        }
        data.MaxPrice = price;
    }
    data.IsPaying = true;
    data.ProfitLevel = 0;
    data.ExstraProfit = 0;
}

} // namespace fablewick
