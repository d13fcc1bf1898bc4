#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

namespace fablewick {

/// Converts to a narrower integer, stopping at its limits.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min()))
        return Limits::min();
    return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<To>(value);
}

/// Truncates toward zero, stopping at the integer's limits. NaN gives 0.
template <std::integral To, std::floating_point From>
To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    return value >= static_cast<From>(Limits::max()) ? Limits::max() : static_cast<To>(value);
}

/// The nearest integer; halves go to the even one.
inline int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate<int>(static_cast<long long>(a) + b);
}

} // namespace fablewick
