#pragma once

#include "engine/scene/Component.h"

class GenericAnimation;
class HitAttacker;

/// Something held in a hand. A blade has an attacker, a bow an animation, and whatever shoots a muzzle.
class EquipAction : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    HitAttacker* hitAttacker() const { return m_HitAttacker; }
    GenericAnimation* equipAnimation() const { return m_EquipAnimation; }
    /// Where shots leave it, in its own axes.
    engine::Vec2 ShootOffset() const { return m_ShootOffset; }

private:
    engine::Handle<HitAttacker> m_HitAttacker;
    engine::Handle<GenericAnimation> m_EquipAnimation;
    engine::Vec2 m_ShootOffset{0};
};
