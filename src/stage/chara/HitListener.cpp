/*
 * Makes a body's collider sense the attack layer, and passes an entering attacker that still
 * counts and belongs to another side to the character as damage.
 */
#include "stage/chara/HitListener.h"

#include "app/PhysUtil.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/HitAttacker.h"

REGISTER_COMPONENT(HitListener);

void HitListener::Bind(engine::Fields& fields) {
    BIND(m_Character);
}

void HitListener::OnCreated() {
    if (auto* body = Get<engine::Collider2D>()) {
        body->SetSensedLayers({PhysLayer::HitAttack().Bit()});
        body->onEnter = {this, &HitListener::OnEnter};
    }
}

void HitListener::OnEnter(engine::Collider2D& other) const {
    HitAttacker* attacker = other.Get<HitAttacker>();
    // A spared character lets a shot pass, as the dead do, so that it shows no hit either.
    if (!m_Character->IsAlive() || m_Character->charaHealth()->IsSpared() || !attacker || !attacker->IsEffective() ||
        attacker->belong() == m_Character->belong())
        return;
    // The character sees the attacker before this hit is used up; OnHit may then stop it, as it
    // does a MagicShot at its last hit.
    m_Character->OnHitDamage(*attacker, {other.ClosestPoint(GetObject().Position()), 0}, DamageState::None);
    attacker->OnHit();
}
