#pragma once

#include <algorithm>

namespace fablewick {

/// Recovery refills the keys to this balance.
inline constexpr int FullKeys = 2;

struct RecoveredKeys {
    int keys = 0;
    /// The seconds beyond the last whole period, which count toward the next key.
    int carriedSeconds = 0;
};

/// What is due for a period that ended that many seconds ago.
constexpr RecoveredKeys RecoverKeys(int balance, int overdueSeconds, int periodSeconds) {
    const int earned = std::min(FullKeys, overdueSeconds / periodSeconds + 1);
    return {std::clamp(FullKeys - balance, 0, earned), overdueSeconds % periodSeconds};
}

} // namespace fablewick
