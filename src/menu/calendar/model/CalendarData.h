#pragma once

#include "platform/json/Record.h"

namespace fablewick {

/// The player's progress through the gift calendar.
struct CalendarData {
    bool ItsNotFirstSession = false;
    bool Activated = false;
    /// The cell, from 1, whose reward waits or comes next.
    int CurrentDayN = 0;
    int SkippedDaysCount = 0;
    /// UTC ticks; -1 for "at once".
    std::int64_t NextRewardTime = 0;
};
BOOST_DESCRIBE_STRUCT(CalendarData, (),
                      (ItsNotFirstSession, Activated, CurrentDayN, SkippedDaysCount, NextRewardTime))

struct GiftCalendarDayServerData {
    /// The number of an EShopSection.
    int Type = 0;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(GiftCalendarDayServerData, (), (Type, Count))

/// The calendar's section of the catalogue.
struct GiftCalendarServerData {
    bool Enabled = false;
    std::vector<GiftCalendarDayServerData> GiftsList;
};
BOOST_DESCRIBE_STRUCT(GiftCalendarServerData, (), (Enabled, GiftsList))

} // namespace fablewick
