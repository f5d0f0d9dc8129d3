#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// The value at `t`, from 0 to 1, of a curve through evenly spaced keys; `fallback` when there are none.
template <class T>
T SampleEvenly(const std::vector<T>& keys, float t, const T& fallback) {
    if (keys.size() < 2)
        return keys.empty() ? fallback : keys[0];
    const float place = Clamp01(t) * float(keys.size() - 1);
    const std::size_t index = std::min(std::size_t(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - float(index));
}

/// Evenly spaced colours, written as a list.
using Gradient = std::vector<Color>;

inline Color Evaluate(const Gradient& gradient, float t) {
    return SampleEvenly(gradient, t, White);
}

} // namespace engine
