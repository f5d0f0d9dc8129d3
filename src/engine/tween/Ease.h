#pragma once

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

/// Maps progress from 0 to 1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float progress);

} // namespace engine
