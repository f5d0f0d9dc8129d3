#include "engine/core/Math.h"

namespace engine {

Quat FromEuler(Vec3 degrees) {
    // Most objects are not turned at all: the same quaternion, without the sines.
    if (degrees == Vec3(0))
        return Quat(1, 0, 0, 0);
    const Vec3 radians = degrees * DegToRad;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0)
        return roll;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (std::abs(m[2][1]) > 0.99999f)
        return Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0) * RadToDeg;
    return Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])) * RadToDeg;
}

} // namespace engine
