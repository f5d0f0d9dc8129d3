#pragma once

#include "stage/ai/AIActionAttack.h"

/// A melee swing that hurts during a window of its motion.
class AIActionWeaponAttack : public AIActionAttack {
public:
    void Bind(engine::Fields& fields) override;

    /// The action's own, or else that of the weapon in the right hand. Without either there is no swing.
    HitAttacker* hitAttacker() const;
    float HitStartTime() const { return m_HitStartTime; }
    float HitEndTime() const { return m_HitEndTime; }
    int ExtendHit() const { return m_ExtendHit; }

protected:
    bool OnAttack(GameMaster& gm, engine::Vec3 direction) override;
    void SetArmed(bool isArmed) const;

private:
    float m_HitStartTime = 0.2f;
    float m_HitEndTime = 0.4f;
    engine::Handle<HitAttacker> m_HitAttacker;
    /// How many bodies beyond the first one swing can hit.
    int m_ExtendHit = 0;
};
