/*
 * Checks how an offer's value is computed from an expression and which offer of a system is chosen
 * for a player. Expressions combine numbers and currency names, and one that cannot be read yields
 * no value instead of zero. The choice builds on this: an offer whose values cannot be computed,
 * or come out too low or too high, is passed over. What remains is narrowed by the conditions and
 * the player's history, and then the priority decides.
 */
#include "economy/offers/model/OfferRules.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

TEST(OfferValues, AreWorkedOutOrRefused) {
    // One name is the beginning of another and one amount is negative, so a name must be matched
    // as a whole and a sign in the amount must survive.
    const CurrencyValues currencies = {{"good", 7}, {"goodwill", 10}, {"debt", -3}};
    // Products are rounded to the nearest whole number: 7 * 1.5 = 10.5 gives 11, and 10 * 1.1
    // gives 11 too. Only the first two operands count, so "1+2+3" is 3. A sum beyond the int range
    // stops at INT_MAX. Fractions are accepted as factors but not as summands.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"25", 25},       {" good + 3 ", 10},   {"good-9", -2},
        {"good*1.5", 11}, {"goodwill*1.1", 11}, {"goodwill+good", 17},
        {"debt-1", -4},   {"1+2+3", 3},         {"2147483647+good", INT_MAX},
        {"good*1,5", {}}, {"good+1.5", {}},     {"evil+1", {}},
        {"", {}},         {"2*inf", {}},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(EvaluateOfferValue(expression, currencies), value) << expression;
}

BOffer Offer(const QString& id, int priority = 0, BOfferCondition condition = {}) {
    // A condition that names no last chapter would end at chapter 0 and shut out the chapter 3
    // that the cases ask for.
    if (condition.EndChapterN == 0)
        condition.EndChapterN = 12;
    return {.ID = id, .Priority = priority, .Condition = condition, .Result = BOfferResult{{"wit"}, {"5"}}};
}

TEST(OfferChoice, FollowsConditionsHistoryAndPriority) {
    const BOffer active = Offer("active", 5);
    // A purchase in another book must not count, which is why "elsewhere" can still be chosen for
    // "book".
    const BOfferSLData history{
        .BoughtOffers = {{.BookID = "book", .OfferID = "bought"},
                         {.BookID = "other", .OfferID = "elsewhere"}},
        .ExpiredOffers = {{.BookID = "book", .OfferID = "expired"}},
    };
    // This offer and the others prepared below have priority 9, so they would beat "a" if they
    // were not skipped.
    const BOffer noCondition{.ID = "x", .Priority = 9, .Result = active.Result};
    const BOffer unreadable{
        .ID = "y", .Priority = 9, .Condition = active.Condition, .Result = BOfferResult{{"wit"}, {"lots"}}};
    const BOffer tooFewValues{.ID = "z",
                              .Priority = 9,
                              .Condition = active.Condition,
                              .Result = BOfferResult{{"wit", "luck"}, {"1"}}};
    const auto giving = [&](const char* id, const char* value) {
        return BOffer{
            .ID = id, .Priority = 9, .Condition = active.Condition, .Result = BOfferResult{{"wit"}, {value}}};
    };
    // Where priorities are equal, the offer to be refused stands after the expected one. As the
    // later wins a tie, it would be chosen if its condition were wrongly met. An "or" without any
    // variables is not met.
    const struct {
        const char* rule;
        std::vector<BOffer> offers;
        const char* chosen;
        const BOffer* active = nullptr;
    } cases[] = {
        {"the later wins a tie", {Offer("a", 2), Offer("b", 2), Offer("c", 1)}, "b"},
        {"below -1 never", {Offer("a", -2)}, ""},
        {"equal replaces the active", {Offer("a", 5), active}, "a", &active},
        {"lower does not", {Offer("a", 4)}, "", &active},
        {"never twice", {Offer("elsewhere"), Offer("bought"), Offer("expired")}, "elsewhere"},
        {"chapters", {Offer("a", 0, {3, 3}), Offer("b", 0, {4, 9}), Offer("c", 0, {1, 2})}, "a"},
        {"any",
         {Offer("a", 0, {.VarsOperator = "or", .Vars = {"luck", "wit"}}),
          Offer("b", 0, {.VarsOperator = "or"})},
         "a"},
        {"all", {Offer("a", 0, {.Vars = {"wit"}}), Offer("b", 0, {.Vars = {"luck", "wit"}})}, "a"},
        {"bought",
         {Offer("a", 0, {.IfOffersBought = {"q", "bought"}}), Offer("b", 0, {.IfOffersBought = {"expired"}})},
         "a"},
        {"not bought",
         {Offer("a", 0, {.IfOffersNotBought = {"expired"}}),
          Offer("b", 0, {.IfOffersNotBought = {"bought"}})},
         "a"},
        {"not shown",
         {Offer("a", 6, {.IfOffersNotShowed = {"active"}}),
          Offer("b", 6, {.IfOffersNotShowed = {"expired"}})},
         "",
         &active},
        {"malformed ones are skipped", {Offer("a"), noCondition, unreadable, tooFewValues}, "a"},
        {"so are those that take away or bring too much",
         {Offer("a"), giving("t", "wit-9"), giving("m", "100001"), giving("n", "2147483647+wit")},
         "a"},
    };
    for (const auto& one : cases) {
        const BOffersSystem system{"system", one.offers};
        // The player is in chapter 3 of "book" and has the variable "wit" and one wit. The result
        // points to an offer, so the system is kept in a variable until the comparison is done.
        const BOffer* chosen = ChooseOffer(system, history, one.active, {"book", 3, {"wit"}, {{"wit", 1}}});
        EXPECT_EQ(chosen ? chosen->ID : QString(), one.chosen) << one.rule;
    }
}

} // namespace
} // namespace fablewick
