#pragma once

namespace engine {

/// Which sides of a rectangle follow what it holds.
enum class Fit { None, Width, Height, Both };

/// Axis 0 is the width and 1 the height.
constexpr bool FitsAxis(Fit fit, int axis) {
    return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height);
}

} // namespace engine
