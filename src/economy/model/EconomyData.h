#pragma once

#include "platform/json/Record.h"

namespace fablewick {

struct CurrenciesData {
    int Diamonds = 0;
    int Keys = 0;
};
BOOST_DESCRIBE_STRUCT(CurrenciesData, (), (Diamonds, Keys))

/// A copy of the live balances: changing it changes nothing.
struct SafeCurrenciesData {
    int Keys = 0;
    int Diamonds = 0;
};

struct RecoveringKeysData {
    bool IsRecoveringKeysActive = false;
    /// Network UTC ticks; -1 for none.
    std::int64_t RecoveringNextKeyFinishTimer = 0;
};
BOOST_DESCRIBE_STRUCT(RecoveringKeysData, (), (IsRecoveringKeysActive, RecoveringNextKeyFinishTimer))

/// The daily limits of rewarded videos. The ends are UTC ticks.
struct AdLoadData {
    double GetDiamonds_DayEnd = 0;
    int GetDiamonds_DayCount = 0;
    double ReduceKeysWaiting_DayEnd = 0;
    int ReduceKeysWaiting_DayCount = 0;
};
BOOST_DESCRIBE_STRUCT(AdLoadData, (),
                      (GetDiamonds_DayEnd, GetDiamonds_DayCount, ReduceKeysWaiting_DayEnd,
                       ReduceKeysWaiting_DayCount))

} // namespace fablewick
