#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float Overshoot = 1.70158f;

/// The "in" form of the family that `ease` belongs to; the other two forms are mirror images of it.
float EaseIn(Ease ease, float t) {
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

} // namespace

float Eased(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return Clamp01(progress);
    switch ((static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) % 3) {
    case 0: return EaseIn(ease, progress);
    case 1: return 1 - EaseIn(ease, 1 - progress);
    default: return progress < 0.5f ? EaseIn(ease, 2 * progress) / 2 : 1 - EaseIn(ease, 2 - 2 * progress) / 2;
    }
}

} // namespace engine
