/*
 * Ties a character on the stage to its `CharaStatus`, which supplies the stats and equipment. Life
 * flows both ways: changes here are mirrored into the status as a fraction, and its timed cures
 * come back as events. Cures from drain, skills and time all pass through `Cure`, while the range
 * methods just forward an event with a color.
 */
#include "stage/chara/GuardAction.h"

#include "app/ResManager.h"
#include "app/SoundPlayer.h"
#include "engine/scene/Fields.h"
#include "rules/player/CharaStatus.h"
#include "stage/chara/CharaBuffDisplay.h"
#include "stage/chara/CharaHealth.h"
#include "stage/chara/EquipAction.h"
#include "stage/scenery/HitEffect.h"

REGISTER_COMPONENT(GuardAction);

void GuardAction::Bind(engine::Fields& fields) {
    CharaCore::Bind(fields);
    BIND_OPTIONAL(m_CharaBuffDisplay);
}

// The status must not be null. Life is copied from it before mirroring starts, so setting up
// writes nothing back.
void GuardAction::SetCharaStatus(std::shared_ptr<CharaStatus> stat) {
    m_CharaStatus = std::move(stat);
    charaHealth()->SetLife(m_CharaStatus->LifeNow(), m_CharaStatus->LifeMax());
    MirrorLife([this](float life) { m_CharaStatus->SetNormalizedLife(life); });
    m_CharaStatus->onCureLifeByTime = {this, &GuardAction::OnCureLifeByTime};
    m_CharaStatus->onAddSkillBuff = {this, &GuardAction::OnAddSkillBuff};
    m_CharaStatus->onRefreshEquipment = {this, &GuardAction::OnRefresEquipment};
    // The event covers later changes only, so the hands are filled here once.
    OnRefresEquipment();
}

// This getter and those below fall back to the base stats until a status is set.
int GuardAction::AttackVal() const {
    return m_CharaStatus ? m_CharaStatus->AttackVal() : CharaCore::AttackVal();
}

int GuardAction::DefenseVal() const {
    return m_CharaStatus ? m_CharaStatus->DefenseVal() : CharaCore::DefenseVal();
}

int GuardAction::AgilityVal() const {
    return m_CharaStatus ? m_CharaStatus->AgilityVal() : CharaCore::AgilityVal();
}

float GuardAction::MoveVal() const {
    return m_CharaStatus ? static_cast<float>(m_CharaStatus->MoveVal()) : CharaCore::MoveVal();
}

float GuardAction::CriticalRate() const {
    return m_CharaStatus ? m_CharaStatus->CriticalRate() : CharaCore::CriticalRate();
}

float GuardAction::EvasionRate() const {
    return m_CharaStatus ? m_CharaStatus->EvasionRate() : CharaCore::EvasionRate();
}

void GuardAction::OnHitDamage(HitAttacker& hitAttack, engine::Vec3 posHit, DamageState state) {
    // The wound brings only sound and blink; the attacker's `HitAction` and `KnockBack` are not
    // called here.
    TakeHit(RollHit(hitAttack, posHit, state), [this](int) {
        AppRes::Play(AppRes::Sound::Hit);
        BlinkHit();
    });
}

void GuardAction::Cure(int points) {
    // Keeps a cure that rounds to nothing, or a negative difference, from playing the sound.
    if (points <= 0)
        return;
    charaHealth()->CureLife(points);
    AppRes::Play(AppRes::Sound::Cure);
}

void GuardAction::DrainCure(int damage) {
    if (m_CharaStatus)
        Cure(m_CharaStatus->CalcDrain(damage));
}

void GuardAction::ChargeSkillGauge(engine::Vec3 posEnemy) {
    if (m_CharaStatus)
        m_CharaStatus->ChargeSkillGauge(posEnemy, SGChargeRate);
}

void GuardAction::SkillCure(int percent) {
    if (m_CharaStatus && !m_CharaStatus->IsFullLife())
        Cure(percent * m_CharaStatus->LifeMax() / 100);
}

void GuardAction::OnCureLifeByTime(int life) {
    // The status sends the life to reach, not the gain: 80 against a present 65 cures 15, and a
    // target at or below the present life does nothing.
    Cure(life - charaHealth()->Life());
}

void GuardAction::OnAddSkillBuff(const SkillBuffInfo& buff) {
    if (m_CharaBuffDisplay)
        m_CharaBuffDisplay->AddSkillBuff(buff);
}

void GuardAction::OnRefresEquipment() {
    // Reads the status unchecked, so it must run after `SetCharaStatus` has stored one.
    SetEquipRight(CreateEquip(m_CharaStatus->EquipMain(), equipRightDeafultPrefab()));
    SetEquipLeft(CreateEquip(m_CharaStatus->EquipSub(), equipLeftDefaultPrefab()));
}

EquipAction* GuardAction::CreateEquip(const std::optional<DBMMaterial>& equipment, const EquipAction* defPrefab) {
    // The default stands in only for an empty slot. Equipment that is not held, or has no prefab,
    // leaves the hand empty instead.
    const EquipAction* prefab = defPrefab;
    if (equipment) {
        const bool isHeld = equipment->equipPart() != DBMMaterial::EquipPart::None;
        const engine::Object* object = isHeld ? ResManager::GetEquipPrefab(equipment->asset_name) : nullptr;
        prefab = object ? object->Get<EquipAction>() : nullptr;
    }
    return prefab ? &engine::Clone(*prefab, &GetObject()) : nullptr;
}

void GuardAction::ShowSkillAttackRange(engine::Vec3 pos, float rangeScale) const {
    onShowSkillRange(pos, rangeScale, RangeEffect::ColorAttack);
}

void GuardAction::ShowSkillCureRange(engine::Vec3 pos, float rangeScale) const {
    onShowSkillRange(pos, rangeScale, RangeEffect::ColorCure);
}

void GuardAction::ShowSkillBuffRange(engine::Vec3 pos, float rangeScale) const {
    onShowSkillRange(pos, rangeScale, RangeEffect::ColorBuff);
}
