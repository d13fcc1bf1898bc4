/*
 * Builds the product catalogue and gives the names of shop sections and window referers. A
 * section's name and a row's index together form the item name for analytics, so the order of rows
 * matters.
 */
#include "economy/model/ShopTypes.h"

#include <array>

namespace fablewick {

// The names stand in the order of the enum, so a new section needs its name at the same place;
// at() throws for a value beyond them.
QString NameOf(EShopSection section) {
    return std::array{"Diamonds", "Keys", "VIP", "Offers"}.at(std::size_t(section));
}

QString NameOf(EVIPWindowReferer referer) {
    return std::array{"Shop", "MainScreen", "SponsorWindow", "GetAccessButton", "EndChapterWindow"}.at(
        std::size_t(referer));
}

InAppData::InAppData(EShopSection section, int id, int oldCount, int newCount, int profit, QString storeId,
                     float usdPrice)
    : MarketID(std::move(storeId)),
      ConsumableType(section == EShopSection::VIP ? ProductType::Subscription : ProductType::Consumable),
      GameType(section), GameID(id), OldCount(oldCount), NewCount(newCount), Profit(profit),
      USD_Price(usdPrice) {}

// The badge is the gain over the old count: 75 to 90 is 20 percent, and 600 to 825 is 37.5,
// written as 37.
std::vector<InAppData> ProductCatalogue(bool withVip) {
    using enum EShopSection;
    // clang-format off
    std::vector<InAppData> rows = {
        {Diamonds, 0,   30,   30,  0, "diamonds.pack.0",   2.49f},
        {Diamonds, 1,   75,   90, 20, "diamonds.pack.1",   5.99f},
        {Diamonds, 2,  300,  375, 25, "diamonds.pack.2",  22.99f},
        {Diamonds, 3,  600,  825, 37, "diamonds.pack.3",  46.99f},
        {Diamonds, 4, 1500, 2250, 50, "diamonds.pack.4", 114.99f},
        {Keys,     0,    5,    5,  0, "keys.pack.0",       2.49f},
        {Keys,     1,   25,   30, 20, "keys.pack.1",      11.99f},
        {Keys,     2,  100,  150, 50, "keys.pack.2",      46.99f},
    };
    // clang-format on
    if (withVip)
        rows.emplace_back(VIP, 0, 0, 0, 0, "vip.subscription.0", 0.1f);

    // Price tiers without content of their own: the offer that is sold at one says what it gives.
    constexpr std::array tiers = {0.25f, 0.99f, 1.99f, 2.99f,  3.99f,  4.99f,  5.99f,  6.99f,
                                  7.99f, 8.99f, 9.99f, 19.99f, 49.99f, 99.99f, 79.99f, 64.99f};
    // The position makes both the GameID and the store id: index 5 is "offers.books.5" at 4.99. A
    // tier put in the middle would shift the ids of those after it.
    for (int id = 0; id < std::ssize(tiers); ++id)
        rows.emplace_back(Offers, id, 0, 0, 0, "offers.books." + QString::number(id), tiers[id]);
    return rows;
}

} // namespace fablewick
