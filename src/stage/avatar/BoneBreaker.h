#pragma once

#include "engine/scene/Component.h"

/// Turns a rig into loose pieces that fly apart, for good.
class BoneBreaker : public engine::Component {
public:
    static constexpr float PhysBreakTorqueDefault = 20;
    static constexpr float DefaultMass = 1;

    void Bind(engine::Fields& fields) override;

    engine::Object* rootBone() const { return m_RootBone; }
    void DoneBreak(engine::Vec3 posCenter) { DoneBreak(posCenter, m_BreakPiecesSpeed, m_GravityBaseScale); }
    void DoneBreak(engine::Vec3 posCenter, float speed, float gravityScale);

private:
    void Loosen(engine::Object& bone, engine::Vec3 posCenter, float speed, float gravityScale) const;

    engine::Handle<engine::Object> m_RootBone;
    /// These stay attached, with all below them.
    std::vector<engine::Handle<engine::Object>> m_HoldBones;
    float m_BreakTorque = PhysBreakTorqueDefault;
    float m_Mass = DefaultMass;
    float m_BreakPiecesSpeed = 10;
    float m_GravityBaseScale = 5;
};
