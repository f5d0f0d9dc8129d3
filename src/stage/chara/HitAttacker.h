#pragma once

#include "stage/chara/CharaCore.h"

/// Hurts the bodies of other sides that its colliders touch while it is switched on. Its object lies on the layer
/// "HitAttack".
class HitAttacker : public engine::Component {
public:
    /// A long-range attacker stays effective after its owner has gone.
    enum class AttackRange { None, CloseRange, LongRange };

    /// Enough hits to pass through everyone.
    static constexpr int PiercingHitCount = 100;

    void Bind(engine::Fields& fields) override;

    void SetAttack(CharaCore& chara, int attack, float criticalRate, int hitCount);
    /// Switches off, and takes the character's own stats for the next attack.
    void Prepare(CharaCore& chara, int hitCount);
    void SetHitCount(int hitCount) { m_HitCount = hitCount; }
    bool IsAttackNow() const { return m_IsAttackNow; }
    void SetIsAttackNow(bool isAttackNow);
    void SetIsUseDrain(bool isUseDrain) { m_IsUseDrain = isUseDrain; }

    CharaCore* character() const { return m_Character; }
    CharaCore::Belong belong() const { return m_Belong; }
    int AttackPow() const { return m_AttackPow; }
    float CriticalRate() const { return m_CriticalRate; }
    int HitCount() const { return m_HitCount; }
    bool IsEffective() const;

    /// One hit is used up.
    virtual void OnHit() { --m_HitCount; }
    /// A guard that owns this attacker drains life and charges its skill from the damage it has dealt.
    void HitAction(int damage, const CharaCore& target) const;

protected:
    void OnCreated() override { SetIsAttackNow(false); }

private:
    AttackRange attackRange = AttackRange::None;
    engine::Handle<CharaCore> m_Character;
    int m_AttackPow = 0;
    float m_CriticalRate = 0;
    int m_HitCount = 1;
    CharaCore::Belong m_Belong = CharaCore::Belong::Noside;
    bool m_IsAttackNow = false;
    bool m_IsUseDrain = true;
};
