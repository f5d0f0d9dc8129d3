#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider2D;
}

/// Lets chains of bones (hair, cloth, tails) swing on damped springs after each frame's animation.
class SpringBone2D : public engine::Component {
public:
    using Bones = std::vector<engine::Handle<engine::Object>>;
    using Colliders = std::vector<engine::Handle<engine::Collider2D>>;

    void Bind(engine::Fields& fields) override;

    float spring() const { return m_Spring; }
    void SetSpring(float spring) { m_Spring = spring; }
    float damp() const { return m_Damp; }
    void SetDamp(float damp) { m_Damp = damp; }
    float gravity() const { return m_Gravity; }
    void SetGravity(float gravity) { m_Gravity = gravity; }
    /// The motion does not heed them.
    const Colliders& colliders() const { return m_Colliders; }
    void SetColliders(Colliders colliders) { m_Colliders = std::move(colliders); }
    /// The chains are collected once, when first active.
    const Bones& rootBones() const { return m_RootBones; }
    void SetRootBones(Bones bones) { m_RootBones = std::move(bones); }

protected:
    void OnFirstActive() override;

private:
    struct RefBone {
        engine::Handle<engine::Object> m_Transform;
        /// Its place in the list, where parents come first.
        std::optional<size_t> m_Parent;
        engine::Vec3 m_DefLocalPosition, m_PrevPosition, m_Position;
        float m_Magnitude;
    };

    void OnLateUpdate() override;
    void AddBone(engine::Object& bone, std::optional<size_t> parent);
    void Swing(RefBone& bone, const RefBone& parent, float damp) const;

    float m_PrevDeltaTime = 0;
    engine::Vec3 m_PosPrev{0};
    float m_Spring = 100;
    float m_Damp = 0.85f;
    float m_DeltaDamping = 0;
    float m_Gravity = 9.8f;
    Colliders m_Colliders;
    Bones m_RootBones;
    std::vector<RefBone> m_Bones;
};
