/*
 * Checks menu rules as plain calculations: values go in, an answer comes out, and no window takes
 * part. Where many cases share a rule, they stand in a table of input and expected answer. The
 * test of missed days instead carries one saved record through several returns, so its steps
 * depend on their order.
 */
#include "menu/calendar/model/CalendarRules.h"
#include "menu/calendar/model/FlightRings.h"
#include "menu/main/model/BookStanding.h"
#include "menu/notifications/model/FireTimes.h"
#include "tests/support/Testing.h"

namespace fablewick {
namespace {

DateTime At(int day, int hour, int minute = 0) {
    return DateTime::FromCivil(2030, 12, day, hour, minute);
}

TEST(BookStanding, TheFirstRuleThatAppliesChoosesTheButton) {
    using enum PreBookButton;
    // Some rows set flags that several rules could claim, which pins the order: a finished book
    // for diamonds gives ForDiamonds, not Restart, and a paid chapter gives Continue despite
    // dayPass.
    const std::pair<BookStanding, PreBookButton> cases[] = {
        {{.finished = true, .forDiamonds = true}, ForDiamonds},
        {{.finished = true, .chapterPaid = true}, Restart},
        {{.chapter = 12, .availableToPlayer = 12, .weekly = true}, Restart},
        {{.chapter = 3, .availableToPlayer = 3, .chapterPaid = true, .weekly = true}, Timer},
        {{.chapter = 2, .availableToPlayer = 3, .weekly = true}, ChapterForKey},
        {{.chapterPaid = true, .forDiamonds = true, .dayPass = true}, Continue},
        {{.forDiamonds = true}, ForDiamonds},
        {{.chapter = 1, .forDiamonds = true}, FreeChapter},
        {{.chapter = 1, .dayPass = true}, FreeChapter},
        {{.dayPass = true}, FirstChapter},
    };
    for (int row = 0; const auto& [book, button] : cases)
        EXPECT_EQ(ChoosePreBookButton(book), button) << "row " << row++;
}

TEST(BookStanding, OnlyAPlayerWhoReadAheadWaitsAnotherWeek) {
    BookStanding book{.chapter = 3, .availableToPlayer = 3, .availableToVip = 4, .nextUpdate = At(1, 18)};
    EXPECT_EQ(book.UnlockDate(), At(1, 18));
    // Chapter 4 lies past the player's 3 but within availableToVip, so seven days are added to the
    // 1st.
    book.chapter = 4;
    EXPECT_EQ(book.UnlockDate(), At(8, 18));
    book.nextUpdate = {};
    EXPECT_FALSE(book.UnlockDate());
}

TEST(ChatBlock, IsHiddenOnlyFromKnownPlayersOutsideTheList) {
    EXPECT_TRUE(IsChatBlockHidden(14, {1, 2}));
    EXPECT_FALSE(IsChatBlockHidden(12, {1, 2}));
    EXPECT_FALSE(IsChatBlockHidden(14, {}));
    EXPECT_FALSE(IsChatBlockHidden(-1, {1, 2}));
}

TEST(CalendarRules, TheNextRewardComesAtEightOnTheNextLocalDay) {
    const TimeSpan zone = TimeSpan::FromHours(3);
    EXPECT_EQ(CalendarRules::NextRewardTime(At(1, 23, 50) - zone, zone), At(2, 8) - zone);
    // Ten past midnight on the 2nd is still 21:10 on the 1st in UTC, so counting days without the
    // zone would answer a day too early.
    EXPECT_EQ(CalendarRules::NextRewardTime(At(2, 0, 10) - zone, zone), At(3, 8) - zone);
}

TEST(CalendarRules, MissedDaysLockTheEndOnceAndFinallyRestart) {
    CalendarData saved{.CurrentDayN = 20, .NextRewardTime = At(1, 8).Ticks};
    const auto comeBack = [&](DateTime now) {
        CalendarRules::SkipMissedDays(saved, (now.Ticks - saved.NextRewardTime) / TicksPerSecond);
    };
    comeBack(At(4, 11));
    // Both visits come three whole days late, after 75 and 84 hours, so the second must not add to
    // the count.
    comeBack(At(4, 20));
    EXPECT_EQ(saved.SkippedDaysCount, 3);

    const auto grid =
        CalendarRules::Describe(saved, {.GiftsList = std::vector<GiftCalendarDayServerData>(28)}, true)
            .UIGrid;
    EXPECT_TRUE(grid[18].PlayerGotThisReward && !grid[19].PlayerGotThisReward);
    EXPECT_TRUE(!grid[24].RewardIsExpired && grid[25].RewardIsExpired);

    // Eight missed days of 28 still leave day 20 within reach; a ninth leaves only 19, and the
    // calendar starts over.
    comeBack(At(9, 9));
    EXPECT_EQ(saved.CurrentDayN, 20);
    comeBack(At(10, 9));
    EXPECT_EQ(std::pair(saved.CurrentDayN, saved.SkippedDaysCount), std::pair(1, 0));
}

TEST(FlightRings, ShareTheIconsAndStayOnTheScreen) {
    const std::pair<int, std::vector<int>> cases[] = {{0, {}},     {1, {1}},         {5, {5}},
                                                      {8, {3, 5}}, {20, {4, 6, 10}}, {300, {4, 6, 10}}};
    for (const auto& [icons, rings] : cases)
        EXPECT_EQ(FlightRings::Share(icons), rings) << icons;
    // Half of 500 is 250. Three rings keep their centre 200 from the edge, hence 50; one ring
    // needs only 100, hence 150.
    EXPECT_EQ(FlightRings::CenterX(170, 3, 500), 50);
    EXPECT_EQ(FlightRings::CenterX(-170, 1, 500), -150);
    EXPECT_EQ(FlightRings::CenterX(20, 3, 500), 20);
}

TEST(FireTimes, KeepOutOfTheNightAndRollOverTheYear) {
    using namespace FireTimes;
    const TimeSpan four = TimeSpan::FromHours(16);
    // Night times move by whole hours and keep their minutes. At 03:00 the day before still
    // counts, so one day later at 16:00 falls on the same date. An offer is announced ten minutes
    // before its end: 780 seconds are 13 minutes, hence 09:03, while 720 would leave a wait of two
    // minutes and give nothing.
    const std::pair<std::optional<DateTime>, std::optional<DateTime>> cases[] = {
        {InDaytime(At(1, 23, 30)), At(2, 10, 30)},
        {InDaytime(At(1, 6, 10)), At(1, 9, 10)},
        {InDaytime(At(1, 21, 59)), At(1, 21, 59)},
        {DaysLater(At(5, 3), 1, four), At(5, 16)},
        {DaysLater(At(5, 5), 2, four), At(7, 16)},
        {DaysLater(At(31, 12), 1, four), DateTime::FromCivil(2031, 1, 1, 16)},
        {DaysLater(At(5, 3), 1, TimeSpan::FromHours(1)), At(6, 1)},
        {DaysLater(At(5, 3), 2, TimeSpan::FromHours(1)), At(7, 1)},
        {ForCalendar(At(1, 9), true, four), At(1, 16)},
        {ForCalendar(At(1, 17), true, four), At(2, 16)},
        {ForCalendar(At(1, 9), false, four), At(2, 16)},
        {BeforeOfferEnds(At(1, 9), 720), std::nullopt},
        {BeforeOfferEnds(At(1, 9), 780), At(1, 9, 3)},
    };
    for (int row = 0; const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected) << "row " << row++;
}

} // namespace

} // namespace fablewick
