/*
 * Walks a player through a table of packs in which the row is the cost level and the column the
 * profit level. The ladder works on a HardOffers_Data that the test owns, so the test sets the
 * starting position there and reads the moves back from it. Expiries, purchases and the end of the
 * starting offer change the levels, and GetNextOffer turns them into a current offer. The last
 * test covers the text that tells the player how good an offer is.
 */
#include "economy/hardoffers/model/OfferLadder.h"
#include "core/texts/LocalizController.h"
#include "economy/hardoffers/model/HardOffers_ProfitText.h"
#include "platform/scene/RichText.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

using Table = std::vector<HardOffers_OfferArray>;

/// Pack "12" lies in row 1 and column 2, and is sold as the product "2", which costs 2 dollars.
OfferLadder LadderOf(HardOffers_Data& data, Table table = {{{"00", "01", "02", "03"}},
                                                           {{"10", "11", "12", "13"}},
                                                           {{"20", "21", "22", "23"}}}) {
    std::vector<HardOffers_Offer> packs;
    packs.reserve(12);
    // Cell 6 becomes pack "12": 6 / 4 is row 1, 6 % 4 is column 2, and the product is row + 1. All
    // twelve packs exist whatever table is passed, so a table can also name an id that has no
    // pack.
    for (int cell = 0; cell < 12; ++cell)
        packs.push_back({QString("%1%2").arg(cell / 4).arg(cell % 4), QString::number(cell / 4 + 1), cell / 4,
                         cell % 4, 10, 0});
    const AB_Configuration config{.StartOffers = {"01", "12", "03"},
                                  .OneDiamondCost = 0.5,
                                  .ProfitValues = {0.8f, 0.7f, 0.6f, 0.5f},
                                  .Table = std::move(table)};
    // The product's name doubles as its price, so "2" costs 2.
    return {data, config, packs, [](const QString& product) { return product.toFloat(); }};
}

TEST(OfferLadder, APlayerWhoNeverPaysIsOfferedMoreAndMoreForLess) {
    HardOffers_Data data{.ProfitLevel = 2, .CostLevel = 1};
    OfferLadder ladder = LadderOf(data);
    QStringList made;
    for (int offer = 0; offer < 5; ++offer) {
        ASSERT_TRUE(ladder.GetNextOffer());
        made += QString("%1 for $%2 at %3")
                    .arg(data.CurrentOffer, data.CurrentIapId)
                    .arg(ladder.SpecialProfit(*ladder.GetOfferById(data.CurrentOffer)));
        ladder.SpecialOfferExpired();
    }
    // The columns run out at "13", so the ladder goes down a row to "03". Below that there is no
    // cheaper row, and the packs of row 1 are sold for the product of row 0. The first three
    // figures are the ProfitValues of their columns, while 0.2 equals the price of 1 over the
    // pack's 10 times OneDiamondCost, 1 / 5.
    EXPECT_EQ(made, QStringList({"12 for $2 at 0.6", "13 for $2 at 0.5", "03 for $1 at 0.5",
                                 "10 for $1 at 0.2", "11 for $1 at 0.2"}));
}

TEST(OfferLadder, PurchasesMoveThePlayerUp) {
    HardOffers_Data data;
    OfferLadder ladder = LadderOf(data);
    ladder.StartPackBought(*ladder.StartPack(0), 0);
    ladder.StartPackBought(*ladder.StartPack(2), 2);
    ladder.StartOfferEnded();
    // The pairs hold the cost level first, the other way round than the initialisers of
    // HardOffers_Data. Both packs bought lie in row 0, in columns 1 and 3.
    EXPECT_EQ(std::pair(data.CostLevel, data.ProfitLevel), std::pair(1, 2));

    ladder.Purchased(2.5);
    ladder.SpecialOfferExpired();
    EXPECT_EQ(std::pair(data.CostLevel, data.ProfitLevel), std::pair(2, 1));
    // Row 2 is the last, so the cost level stays there and only the profit level falls.
    ladder.SpecialOfferBought();
    EXPECT_EQ(std::pair(data.CostLevel, data.ProfitLevel), std::pair(2, 0));
}

TEST(OfferLadder, TheSearchSkipsEmptyCellsAndAlwaysEnds) {
    // Positions outside the table are brought back into it, even with ExstraProfit at INT_MAX. An
    // id without a pack ends the search instead of moving it on to "01", and a table with rows of
    // unequal length gives no offer.
    const struct {
        Table table;
        HardOffers_Data position;
        const char* offer;
    } cases[] = {
        {{{{"", "", "02"}}}, {}, "02"},
        {{{{"00", "01"}}, {{"10", "11"}}}, {.ExstraProfit = INT_MAX, .ProfitLevel = 3}, "11"},
        {{{{"00", "01"}}}, {.ProfitLevel = -5, .CostLevel = 40}, "00"},
        {{{{"00", "01"}}, {{"", ""}}}, {.ProfitLevel = 2}, ""},
        {{{{"00", "01"}}, {{"10"}}}, {.CostLevel = 1}, ""},
        {{{{"gone", "01"}}}, {}, ""},
        {{HardOffers_OfferArray{}}, {}, ""},
        {{}, {}, ""},
    };
    // The cases are copied because GetNextOffer writes to the position, which must also outlive
    // the temporary ladder to be read afterwards.
    for (auto [table, position, offer] : cases) {
        EXPECT_EQ(LadderOf(position, table).GetNextOffer(), *offer != '\0');
        EXPECT_EQ(position.CurrentOffer, offer);
    }
}

TEST(ProfitText, NamesThePercentageOrTheMultiple) {
    // The percentage is 1 / profit - 1, so 0.6 gives 67%. From double value on the multiple is
    // named, rounded up: 1 / 0.3 is 3.33 and becomes 4. Russian needs another word form after 4
    // and 23 than after 7 and 13.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"en", 0.8f, "25%\nmore"},
        {"en", 0.6f, "67%\nmore"},
        {"en", 0.5f, "×2\nthe value"},
        {"fr", 0.7f, "43 %\nofferts"},
        {"ru", 0.8f, "на\n25%\nбольше"},
        {"ru", 0.3f, "в\n4 раза\nбольше"},
        {"ru", 0.15f, "в\n7 раз\nбольше"},
        {"ru", 0.08f, "в\n13 раз\nбольше"},
        {"ru", 0.0435f, "в\n23 раза\nбольше"},
        {"en", 0, ""},
        {"en", -1, ""},
        {"en", INFINITY, ""},
        {"en", NAN, ""},
    };
    for (const auto& [language, profit, text] : cases) {
        // GetProfitText is not told the language, so it must be loaded before the call.
        LocalizController::LoadLanguage(language);
        EXPECT_EQ(RichText::Parse(HardOffers_ProfitText::GetProfitText(profit, 20)).text, text);
    }
}

} // namespace
} // namespace fablewick
