/*
 * Holds what one attack carries, from its owner's side and power to the hits it has left, decides
 * whether a touch still counts, and enables its colliders together with the attack flag.
 */
#include "stage/chara/HitAttacker.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "stage/chara/GuardAction.h"

REGISTER_COMPONENT(HitAttacker);

void HitAttacker::Bind(engine::Fields& fields) {
    BIND(attackRange);
}

void HitAttacker::SetAttack(CharaCore& chara, int attack, float criticalRate, int hitCount) {
    m_Character = &chara;
    // The side is copied, so that it can still be compared after the owner has gone.
    m_Belong = chara.belong();
    m_AttackPow = attack;
    m_CriticalRate = criticalRate;
    m_HitCount = hitCount;
}

void HitAttacker::Prepare(CharaCore& chara, int hitCount) {
    SetIsAttackNow(false);
    SetAttack(chara, chara.AttackVal(), chara.CriticalRate(), hitCount);
}

void HitAttacker::SetIsAttackNow(bool isAttackNow) {
    m_IsAttackNow = isAttackNow;
    for (const auto& component : GetObject().Components()) {
        if (auto* collider = dynamic_cast<engine::Collider2D*>(component.get()))
            collider->SetEnabled(isAttackNow);
    }
}

bool HitAttacker::IsEffective() const {
    const bool isBacked = attackRange == AttackRange::LongRange || (m_Character && m_Character->IsAlive());
    return m_IsAttackNow && m_HitCount > 0 && isBacked;
}

void HitAttacker::HitAction(int damage, const CharaCore& target) const {
    // An owner that is no guard, or that has gone, gains nothing from the damage.
    if (auto* guard = dynamic_cast<GuardAction*>(character()); guard && m_IsUseDrain) {
        guard->DrainCure(damage);
        guard->ChargeSkillGauge(target.positionHit());
    }
}
