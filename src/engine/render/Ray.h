#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

struct Plane {
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
};

/// The tests give the distance along the ray to the hit, or none.
struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
    std::optional<float> Hit(const Plane& plane) const;
    /// A level hexagon with corners `radius` from its centre, two of them along z.
    std::optional<float> HitHexagon(Vec3 center, float radius) const;
};

} // namespace engine
