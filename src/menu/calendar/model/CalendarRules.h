#pragma once

#include "economy/model/ShopTypes.h"
#include "menu/calendar/model/CalendarData.h"
#include "platform/loop/DateTime.h"

namespace fablewick {

/// One cell as the window shows it.
struct CalendarDayData {
    int DayN = 0;
    EShopSection Type{};
    int Count = 0;
    bool PlayerGotThisReward = false;
    bool RewardIsExpired = false;
};

struct CalendarUIInfo {
    bool RewardIsAvailable = false;
    int RewardIndex = 0;
    int DaysToReset = 0;
    int SkippedDays = 0;
    std::vector<CalendarDayData> UIGrid;
};

namespace CalendarRules {

inline constexpr int DaysCount = 28;
/// A day, in seconds.
inline constexpr int CalendarPeriod = 86'400;

/// Takes out of the catalogue's list each gift whose amount is not sane, so that a list that is left short
/// switches the calendar off.
void LeaveOutUnsoundGifts(GiftCalendarServerData& server);
int CalculateDaysCountToReset(const CalendarData& saved);
/// Starts again at day 1 when no cell is left to reach; true when it did.
bool RestartIfOver(CalendarData& saved);
/// Takes a cell off the end for each whole day that the waiting reward is overdue, and never counts one
/// twice.
void SkipMissedDays(CalendarData& saved, std::int64_t secondsOverdue);
/// Eight o'clock on the next local day, as UTC.
DateTime NextRewardTime(DateTime utcNow, TimeSpan utcOffset);
/// The list has at least DaysCount gifts.
CalendarUIInfo Describe(const CalendarData& saved, const GiftCalendarServerData& server,
                        bool rewardIsAvailable);

} // namespace CalendarRules

} // namespace fablewick
