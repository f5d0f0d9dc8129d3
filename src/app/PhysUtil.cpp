/*
 * Computes positions in free flight, names two physics layers and maps four force modes onto a
 * body's force and impulse calls.
 */
#include "app/PhysUtil.h"

using engine::Vec3;

engine::Layer PhysLayer::HitBody() {
    // The static local makes the layer on the first call, not at program start, and reuses it
    // afterwards.
    static const engine::Layer layer("HitBody");
    return layer;
}

engine::Layer PhysLayer::HitAttack() {
    static const engine::Layer layer("HitAttack");
    return layer;
}

Vec3 PhysUtil::CalcPosition(float gravityScale, Vec3 start, Vec3 velocity, float time) {
    return start + velocity * time + time * time * Vec3(engine::Gravity2D * gravityScale * 0.5f, 0);
}

Vec3 PhysUtil::CalcPosition(const engine::Body2D& body, Vec3 start, float time) {
    return CalcPosition(body.GravityScale(), start, Vec3(body.Velocity(), 0), time);
}

void Physics2DExtensions::AddForce(engine::Body2D& body, engine::Vec2 force, ForceMode mode) {
    switch (mode) {
    case ForceMode::Force: return body.AddForce(force);
    // Scaling by the mass gives light and heavy bodies the same change of speed: an acceleration
    // of 3 on a mass of 2 takes a force of 6.
    case ForceMode::Acceleration: return body.AddForce(force * body.Mass());
    case ForceMode::Impulse: return body.AddImpulse(force);
    case ForceMode::VelocityChange: return body.AddImpulse(force * body.Mass());
    }
}
