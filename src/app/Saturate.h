#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

/// Narrows to 32 bits, stopping at the limits instead of wrapping.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Truncates toward zero, stopping at the limits. Not-a-number gives 0.
template <std::floating_point Real>
constexpr int Saturate(Real value) {
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, lowest, highest));
}

constexpr int SaturateAdd(int a, int b) {
    return Saturate(int64_t{a} + b);
}

constexpr int SaturateMul(int a, int b) {
    return Saturate(int64_t{a} * b);
}
