/*
 * Reads a held item's parts from its fields; the attacker and the animation may be absent.
 */
#include "stage/chara/EquipAction.h"

#include "engine/scene/Fields.h"
#include "stage/chara/HitAttacker.h"
#include "stage/chara/TriggerAnimation.h"

REGISTER_COMPONENT(EquipAction);

void EquipAction::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_HitAttacker, m_EquipAnimation);
    BIND(m_ShootOffset);
}
