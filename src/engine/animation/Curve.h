#pragma once

#include <vector>

namespace engine {

/// A value over time: cubic segments between keys, held before the first key and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes at the start and at the end of the segment that leads to this key, in value per segment.
        float startSlope = 0;
        float endSlope = 0;
    };

    /// Never empty, and ordered by time. Two keys at one time make a jump.
    std::vector<Key> keys;

    float Evaluate(float time) const;
};

} // namespace engine
