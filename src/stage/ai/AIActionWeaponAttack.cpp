/*
 * Swings a weapon whose hit detection is on only for part of the motion. OnAttack prepares the
 * attacker and schedules SetArmed on and off, and the end of the motion also disarms it. SetArmed
 * looks the attacker up anew on each call.
 */
#include "stage/ai/AIActionWeaponAttack.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "stage/chara/EquipAction.h"
#include "stage/chara/HitAttacker.h"

REGISTER_COMPONENT(AIActionWeaponAttack);

void AIActionWeaponAttack::Bind(engine::Fields& fields) {
    AIActionAttack::Bind(fields);
    BIND(m_HitStartTime, m_HitEndTime, m_ExtendHit);
    BIND_OPTIONAL(m_HitAttacker);
}

HitAttacker* AIActionWeaponAttack::hitAttacker() const {
    if (m_HitAttacker)
        return m_HitAttacker;
    const EquipAction* weapon = character().equipRight();
    return weapon ? weapon->hitAttacker() : nullptr;
}

bool AIActionWeaponAttack::OnAttack(GameMaster&, engine::Vec3) {
    HitAttacker* attacker = hitAttacker();
    // Leaves before any motion starts.
    if (!attacker)
        return false;

    PlayAttack(actionClip(), {this, [this] { SetArmed(false); }});
    // An m_ExtendHit of 0 allows one body, 2 allows three.
    attacker->Prepare(character(), m_ExtendHit + 1);
    // With the defaults the weapon hurts from 0.2 to 0.4 seconds. The end time must not precede
    // the start time.
    engine::tween::Sequence(this)
        .AppendInterval(m_HitStartTime)
        .AppendCallback([this] { SetArmed(true); })
        .AppendInterval(m_HitEndTime - m_HitStartTime)
        .AppendCallback([this] { SetArmed(false); });
    return true;
}

void AIActionWeaponAttack::SetArmed(bool isArmed) const {
    if (HitAttacker* attacker = hitAttacker())
        attacker->SetIsAttackNow(isArmed);
}
