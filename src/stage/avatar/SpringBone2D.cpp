/*
 * Simulates bone chains after animation. The trees below the roots are flattened once into a list,
 * and each frame walks that list in order: roots take their animated position, and every other
 * bone swings about its parent. The result is shown by turning the parent joint, not by moving the
 * bone.
 */
#include "stage/avatar/SpringBone2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"

using engine::Vec3;

REGISTER_COMPONENT(SpringBone2D);

void SpringBone2D::Bind(engine::Fields& fields) {
    BIND(m_Spring, m_Damp, m_DeltaDamping, m_Gravity, m_Colliders, m_RootBones);
}

void SpringBone2D::OnFirstActive() {
    for (const auto& root : m_RootBones)
        AddBone(*root, std::nullopt);
    m_PrevDeltaTime = engine::DeltaTime();
    m_PosPrev = GetObject().Position();
}

// The bone is stored before its children, so a parent has the lower index. Links are indices
// because the list may reallocate as it grows. The distance to the parent becomes the fixed arm
// length, 0 for a root.
void SpringBone2D::AddBone(engine::Object& bone, std::optional<size_t> parent) {
    const Vec3 position = bone.Position();
    const size_t index = m_Bones.size();
    m_Bones.push_back({&bone, parent, bone.LocalPosition(), position, position,
                       parent ? glm::distance(position, m_Bones[*parent].m_Position) : 0});
    for (engine::Object* child : bone.Children())
        AddBone(*child, index);
}

void SpringBone2D::OnLateUpdate() {
    // Velocities are measured over the last frame in which time ran.
    if (engine::DeltaTime() <= 0)
        return;
    const float moved = GetObject().Position().x - m_PosPrev.x;
    // Forward means moving left with a positive x scale, or right with a negative one. With m_Damp
    // 0.85 and m_DeltaDamping 0.1 the factor is 0.95 forward, 0.75 backward and 0.85 without
    // horizontal movement.
    const bool isForward = (moved < 0) == (GetObject().LocalScale().x > 0);
    const float damp = m_Damp + (moved == 0 ? 0 : isForward ? m_DeltaDamping : -m_DeltaDamping);
    // Parents come first, so a child swings about its parent's position of this frame.
    for (RefBone& bone : m_Bones) {
        if (bone.m_Parent)
            Swing(bone, m_Bones[*bone.m_Parent], damp);
        else
            bone.m_PrevPosition = std::exchange(bone.m_Position, bone.m_Transform->Position());
    }
    m_PrevDeltaTime = engine::DeltaTime();
    m_PosPrev = GetObject().Position();
}

void SpringBone2D::Swing(RefBone& bone, const RefBone& parent, float damp) const {
    const float delta = engine::DeltaTime();
    engine::Object& joint = *parent.m_Transform;
    // Read from the joint as it stands now, which includes the turns already made further up the
    // chain.
    const Vec3 rest = joint.LocalToWorld(bone.m_DefLocalPosition);
    const Vec3 inertia = m_PrevDeltaTime > 0 ? (bone.m_Position - bone.m_PrevPosition) / m_PrevDeltaTime : Vec3(0);
    const Vec3 velocity = inertia + (rest - bone.m_Position) * m_Spring * delta + Vec3(0, -m_Gravity * delta, 0);
    bone.m_PrevPosition = bone.m_Position;
    // The moved point is pulled back to the arm's length, so bones swing but never stretch.
    const Vec3 arm =
        engine::Normalized(bone.m_Position + velocity * damp * delta - parent.m_Position) * bone.m_Magnitude;
    bone.m_Position = parent.m_Position + arm;

    const Vec3 restArm = rest - joint.Position();
    // Signed angle from the rest arm to the swung arm: from (1, 0) to (0, 1) the cross is 1 and
    // the dot 0, which gives a turn of +90 degrees.
    const float turn = std::atan2(glm::cross(restArm, arm).z, restArm.x * arm.x + restArm.y * arm.y);
    joint.SetAngle(joint.Angle() + turn * engine::RadToDeg);
}
