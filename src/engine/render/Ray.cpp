/*
 * Intersects rays with planes and level hexagons, the latter by hitting the hexagon's plane first.
 */
#include "engine/render/Ray.h"

#include <cmath>
#include <numbers>

namespace engine {

std::optional<float> Ray::Hit(const Plane& plane) const {
    const float approach = glm::dot(direction, plane.normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    // The signs cancel, so either side can be hit; a negative distance lies behind the origin.
    const float distance = glm::dot(plane.point - origin, plane.normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> Ray::HitHexagon(Vec3 center, float radius) const {
    const auto distance = Hit({{0, 1, 0}, center});
    if (!distance)
        return std::nullopt;
    constexpr float Root3 = std::numbers::sqrt3_v<float>;
    const Vec3 offset = glm::abs(PointAt(*distance) - center);
    // `abs` folds the hexagon into one quarter, leaving a straight side and a slanted one. With
    // radius 2, an offset of x = 1.5 and z = 1.2 passes the first but misses the second, as 1.2 +
    // 0.87 > 2.
    return offset.x <= radius * Root3 / 2 && offset.z + offset.x / Root3 <= radius ? distance : std::nullopt;
}

} // namespace engine
