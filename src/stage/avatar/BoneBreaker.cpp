/*
 * Breaks a rig by walking its bones from the root and giving each a physics body with a random
 * spin and an outward push. Held bones end the walk on their branch.
 */
#include "stage/avatar/BoneBreaker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(BoneBreaker);

void BoneBreaker::Bind(engine::Fields& fields) {
    BIND(m_HoldBones, m_BreakTorque, m_Mass, m_BreakPiecesSpeed, m_GravityBaseScale);
    BIND_OPTIONAL(m_RootBone);
}

void BoneBreaker::DoneBreak(engine::Vec3 posCenter, float speed, float gravityScale) {
    if (!m_RootBone)
        return;
    // A running animator would go on posing the bones against the physics.
    if (auto* animator = Get<engine::Animator>())
        animator->SetEnabled(false);
    Loosen(*m_RootBone, posCenter, speed, gravityScale);
}

void BoneBreaker::Loosen(engine::Object& bone, engine::Vec3 posCenter, float speed, float gravityScale) const {
    // Returning before the children are visited is what keeps everything below a held bone
    // attached.
    if (std::ranges::any_of(m_HoldBones, [&](const engine::Object* held) { return held == &bone; }))
        return;
    auto& body = bone.Get<engine::Body2D>() ? *bone.Get<engine::Body2D>() : bone.Add<engine::Body2D>();
    body.SetMass(m_Mass);
    body.SetGravityScale(gravityScale);
    body.AddTorque(engine::random::Range(-1.0f, 1.0f) * speed * m_BreakTorque);
    // The push points away from the centre and varies by half either way: speed 10 gives an
    // impulse between 5 and 15.
    body.AddImpulse(engine::Normalized(bone.Position() - posCenter) * speed * engine::random::Range(0.5f, 1.5f));
    for (engine::Object* child : bone.Children())
        Loosen(*child, posCenter, speed, gravityScale);
}
