#pragma once

#include "platform/json/Record.h"

#include <algorithm>
#include <initializer_list>

namespace fablewick {

/// The bounds of the two balances, and of what one amount from outside may bring to them.
namespace Balances {

/// The most that a balance holds: seven digits, which the menu's top bar shows whole, and far more than any
/// purse needs. Sums of it stay far below the 32-bit limit of the story's variables, so none wraps round.
inline constexpr int Most = 9'999'999;
/// The most that one gift, reward or pack from outside may bring: over forty times the shop's dearest pack.
inline constexpr int MostAtOnce = 100'000;

constexpr int Bounded(int balance) {
    return std::clamp(balance, 0, Most);
}

constexpr bool IsSane(int amount) {
    return amount >= 0 && amount <= MostAtOnce;
}

/// Whether an entry from outside that brings these amounts may stay. One that may not is logged by `entry`,
/// such as "The calendar's gift 3".
bool AreSane(const QString& entry, std::initializer_list<int> amounts);

} // namespace Balances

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
