#pragma once

#include "engine/core/Math.h"

#include <cmath>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

namespace detail {

inline constexpr float Overshoot = 1.70158f;

/// The "in" form of the family that `ease` belongs to; the other two forms are mirror images of it.
inline float EaseIn(Ease ease, float t) {
    if (ease <= Ease::InOutQuad)
        return t * t;
    if (ease <= Ease::InOutCubic)
        return t * t * t;
    if (ease <= Ease::InOutSine)
        return 1 - std::cos(t * Pi / 2);
    if (ease <= Ease::InOutExpo)
        return std::exp2(10 * (t - 1));
    const float overshoot = ease == Ease::InOutBack ? Overshoot * 1.525f : Overshoot;
    return t * t * ((overshoot + 1) * t - overshoot);
}

} // namespace detail

/// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1. Inline, since a curve
/// named where it is eased folds down to its own few steps.
inline float Eased(Ease ease, float progress) {
    using detail::EaseIn;
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return Clamp01(progress);
    switch ((static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) % 3) {
    case 0: return EaseIn(ease, progress);
    case 1: return 1 - EaseIn(ease, 1 - progress);
    default: return progress < 0.5f ? EaseIn(ease, 2 * progress) / 2 : 1 - EaseIn(ease, 2 - 2 * progress) / 2;
    }
}

} // namespace engine
