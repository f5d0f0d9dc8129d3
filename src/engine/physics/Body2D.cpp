/*
 * Integrates velocity, gravity and spin into the object's position and angle. Impulses and forces
 * only change the velocities; CatchUp applies them for the time since m_MovedUntil, so repeated
 * calls at one time move nothing.
 */
#include "engine/physics/Body2D.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Body2D);

void Body2D::Bind(Fields& fields) {
    fields.Bind("kinematic", m_Kinematic);
    fields.Bind("mass", m_Mass);
    fields.Bind("gravityScale", m_GravityScale);
}

void Body2D::OnEnabled() {
    // Time spent disabled must not be made up for in one leap.
    m_MovedUntil = StepTime();
}

void Body2D::AddImpulse(Vec2 impulse) {
    if (!m_Kinematic)
        m_Velocity += impulse / m_Mass;
}

void Body2D::AddForce(Vec2 force) {
    AddImpulse(force * FixedDeltaTime);
}

void Body2D::AddTorque(float torque) {
    if (!m_Kinematic)
        m_AngularVelocity += torque / m_Mass * FixedDeltaTime * RadToDeg;
}

void Body2D::CatchUp() {
    const auto seconds = static_cast<float>(StepTime() - m_MovedUntil);
    if (seconds <= 0 || !IsActiveAndEnabled())
        return;
    m_MovedUntil = StepTime();

    Object& object = GetObject();
    const Vec2 gained = m_Kinematic ? Vec2(0) : Gravity2D * m_GravityScale * seconds;
    // Half the gain gives the mean velocity, exact under constant gravity: half a second from rest
    // falls 1.22625, whether in one step or two.
    if (const Vec2 step = (m_Velocity + gained / 2.0f) * seconds; step != Vec2(0))
        object.SetPosition(object.Position() + Vec3(step, 0));
    m_Velocity += gained;
    if (m_AngularVelocity != 0)
        object.SetAngle(object.Angle() + m_AngularVelocity * seconds);
}

} // namespace engine
