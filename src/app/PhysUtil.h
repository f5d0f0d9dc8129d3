#pragma once

#include "engine/physics/Body2D.h"

/// The layers of the characters' bodies and of what attacks them.
namespace PhysLayer {

engine::Layer HitBody();
engine::Layer HitAttack();

} // namespace PhysLayer

/// Where something thrown is after `time` seconds. There is no gravity along z.
namespace PhysUtil {

engine::Vec3 CalcPosition(float gravityScale, engine::Vec3 start, engine::Vec3 velocity, float time);
engine::Vec3 CalcPosition(const engine::Body2D& body, engine::Vec3 start, float time);

} // namespace PhysUtil

namespace Physics2DExtensions {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

void AddForce(engine::Body2D& body, engine::Vec2 force, ForceMode mode = ForceMode::Force);

} // namespace Physics2DExtensions
