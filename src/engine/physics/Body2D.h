#pragma once

#include "engine/scene/Component.h"

namespace engine {

inline constexpr Vec2 Gravity2D{0, -9.81f};

/// Moves its object through the x-y plane on game time. A kinematic body keeps the velocity it is given; any other
/// also falls, and answers to forces. It passes through everything.
class Body2D : public Component {
public:
    void Bind(Fields& fields) override;

    bool IsKinematic() const { return m_Kinematic; }
    float Mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale) { m_GravityScale = scale; }
    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity) { m_Velocity = velocity; }
    /// Degrees a second.
    float AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float degrees) { m_AngularVelocity = degrees; }

    void AddImpulse(Vec2 impulse);
    /// A force or torque acts for one fixed step. The moment of inertia is taken to equal the mass.
    void AddForce(Vec2 force);
    void AddTorque(float torque);

    /// Moves up to the present. Doing so in every frame as well as in every fixed step keeps the flight smooth to the
    /// eye, and its samples close enough for the colliders, at any frame rate.
    void CatchUp();

protected:
    void OnEnabled() override;

private:
    void OnFixedUpdate() override { CatchUp(); }
    void OnUpdate() override { CatchUp(); }

    bool m_Kinematic = false;
    float m_Mass = 1;
    float m_GravityScale = 1;
    Vec2 m_Velocity{0};
    float m_AngularVelocity = 0;
    double m_MovedUntil = 0;
};

} // namespace engine
