/*
 * Computes points on a line between two integers, by level or by share, in single precision.
 */
#include "data/master/Interpolation.h"

#include "app/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr float LevelGap = 98;

float Difference(int64_t from, int64_t to) {
    // Subtracts in 64 bits, where the difference of two ints cannot overflow.
    return static_cast<float>(to - from);
}

} // namespace

int LevelLine(int min, int max, int lv) {
    // From 100 to 296, level 50 gives 196 * 49 / 98 + 100 = 198.
    return Saturate(Difference(min, max) * Difference(1, lv) / LevelGap + static_cast<float>(min));
}

int ClampedLine(int min, int max, float t) {
    // std::clamp would let a NaN through.
    if (std::isnan(t))
        return 0;
    return Saturate(static_cast<float>(min) + Difference(min, max) * std::clamp(t, 0.0f, 1.0f));
}
