/*
 * Resolves where a shot starts: first the object it leaves from, then an offset, which the
 * character turns into a world position. Both choices test for an own shooter before the right
 * hand, so object and offset stay a pair.
 */
#include "stage/ai/ShotSource.h"

#include "engine/scene/Fields.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaCore.h"
#include "stage/chara/EquipAction.h"

void ShotSource::Bind(engine::Fields& fields) {
    BIND_OPTIONAL(m_Shooter);
    BIND(m_ShootOffset);
}

const engine::Object& ShotSource::shooter(const CharaCore& chara) const {
    if (m_Shooter)
        return *m_Shooter;
    return chara.equipRight() ? chara.equipRight()->GetObject() : chara.GetObject();
}

engine::Vec2 ShotSource::ShootOffset(const CharaCore& chara) const {
    // With neither a shooter nor a weapon, the own offset is used on the character's object.
    return !m_Shooter && chara.equipRight() ? chara.equipRight()->ShootOffset() : m_ShootOffset;
}

engine::Vec3 ShotSource::Muzzle(const CharaCore& chara) const {
    return chara.MuzzlePosition(shooter(chara), ShootOffset(chara));
}

void DrawBow(GenericAnimation* bow, const CharaCore& chara, engine::AnimatorId trigger) {
    if (!bow && chara.equipRight())
        bow = chara.equipRight()->equipAnimation();
    if (bow)
        bow->SetTrigger(trigger, {bow, [bow] { bow->SetTrigger(CharaAnimation::TriggerIdle); }});
}
