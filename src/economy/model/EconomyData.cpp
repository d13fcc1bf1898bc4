/*
 * Checks amounts from outside in order and stops at the first bad one: for 50 and 100,001 it logs
 * the second and returns false.
 */
#include "economy/model/EconomyData.h"

#include "core/log/OwnDebug.h"

namespace fablewick::Balances {

bool AreSane(const QString& entry, std::initializer_list<int> amounts) {
    for (const int amount : amounts) {
        if (!IsSane(amount)) {
            OwnDebug::LogErrorFormat("{0} is left out: it brings {1}, and an amount is 0 to {2}", entry,
                                     amount, MostAtOnce);
            return false;
        }
    }
    return true;
}

} // namespace fablewick::Balances
