/*
 * Keeps the arithmetic of the calendar: which cells are collected, lost or still reachable, and
 * when the next reward is due. The functions hold no state and work on the record and catalogue
 * they are given.
 */
#include "menu/calendar/model/CalendarRules.h"

#include "economy/model/EconomyData.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"

namespace fablewick {

namespace CalendarRules {

void LeaveOutUnsoundGifts(GiftCalendarServerData& server) {
    int day = 0;
    std::erase_if(server.GiftsList, [&day](const GiftCalendarDayServerData& gift) {
        return !Balances::AreSane(Format("The calendar's gift {0}", ++day), {gift.Count});
    });
}

int CalculateDaysCountToReset(const CalendarData& saved) {
    // The sum is done in 64 bits, so extreme saved numbers cannot overflow. Day 25 with 3 skipped
    // days gives 0: it is the last reachable cell.
    return Saturate<int>(std::int64_t(DaysCount) - saved.CurrentDayN - saved.SkippedDaysCount);
}

bool RestartIfOver(CalendarData& saved) {
    const bool damaged = saved.CurrentDayN < 1 || saved.SkippedDaysCount < 0;
    if (!damaged && CalculateDaysCountToReset(saved) >= 0)
        return false;
    saved.CurrentDayN = 1;
    saved.SkippedDaysCount = 0;
    return true;
}

void SkipMissedDays(CalendarData& saved, std::int64_t secondsOverdue) {
    const int days = int(secondsOverdue / CalendarPeriod);
    saved.SkippedDaysCount = SaturatingAdd(saved.SkippedDaysCount, days);
    // 200,000 overdue seconds are 2 whole days; moving the due time by those 2 leaves 27,200
    // seconds overdue.
    saved.NextRewardTime += days * TicksPerDay;
    RestartIfOver(saved);
}

DateTime NextRewardTime(DateTime utcNow, TimeSpan utcOffset) {
    // At 23:30 UTC on the 5th with an offset of +2 hours it is already the 6th locally, so the
    // result is 06:00 UTC on the 7th.
    return (utcNow + utcOffset).Date() + TimeSpan::FromHours(24 + 8) - utcOffset;
}

CalendarUIInfo Describe(const CalendarData& saved, const GiftCalendarServerData& server,
                        bool rewardIsAvailable) {
    CalendarUIInfo info{rewardIsAvailable, saved.CurrentDayN - 1, CalculateDaysCountToReset(saved),
                        saved.SkippedDaysCount};
    for (int i = 0; i < DaysCount; ++i) {
        // With CurrentDayN 4 and 2 skipped days, indices 0 to 2 are collected, and 26 and 27
        // expired.
        const GiftCalendarDayServerData& gift = server.GiftsList[i];
        info.UIGrid.push_back({i + 1, EShopSection(gift.Type), gift.Count, i < info.RewardIndex,
                               i >= DaysCount - saved.SkippedDaysCount});
    }
    return info;
}

} // namespace CalendarRules

} // namespace fablewick
