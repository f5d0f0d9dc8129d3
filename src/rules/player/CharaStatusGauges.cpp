/*
 * Moves a guard's life and skill gauge and tells the UI callbacks about it. Life is stored as a
 * fraction of the maximum, so it keeps its proportion when LifeMax changes, and points are derived
 * when asked for. The gauge runs from m_SkillCoolTime down to 0 and starts over when the skill is
 * done.
 */
#include "app/Saturate.h"
#include "rules/player/CharaStatus.h"
#include "rules/player/LifeFraction.h"

#include <algorithm>

using TalentType = DBMTalent::TalentType;

int CharaStatus::LifeNow() const {
    return LifeFraction::ToPoints(t_character.life_now, LifeMax());
}

float CharaStatus::NormalizedLife() const {
    return LifeFraction::ToNormalized(t_character.life_now);
}

void CharaStatus::SetNormalizedLife(float normalizedLife) {
    t_character.life_now =
        LifeFraction::Add(LifeFraction::FromNormalized(normalizedLife), DBTCharacter::Life1PercentValue - 1);
    onUpdateLifeUI(NormalizedLife());
}

bool CharaStatus::IsFullLife() const {
    return t_character.life_now >= LifeFraction::Full;
}

// Stores the life before calling out, so both listeners get the new value. The argument is on the
// scale of LifeFraction, not in points.
void CharaStatus::SetCuredLife(int life) {
    t_character.life_now = life;
    onCureLifeByTime(LifeNow());
    onUpdateLifeUI(NormalizedLife());
}

bool CharaStatus::CureLifeByTime(float deltaTime) {
    if (!IsFullLife())
        SetCuredLife(LifeFraction::CureByTime(t_character.life_now, deltaTime));
    return IsFullLife();
}

int CharaStatus::BuffCureRateByTime() const {
    const int perSecond = SaturateAdd(m_CureBuff.GetPercentBuff(), SumTalents(TalentType::CurePersentPerSec));
    // 30 percent a second makes 60 per cure; 80 a second stops at 100.
    return std::min(100, Saturate(static_cast<float>(perSecond) * TimeSpanBuffCure));
}

int CharaStatus::BuffCureByTime() const {
    const int perSecond = SaturateAdd(SumTalents(TalentType::CureValuePerSec), PartyTimeCure);
    return Saturate(static_cast<float>(perSecond) * TimeSpanBuffCure);
}

void CharaStatus::CureLifeByBuff(float deltaTime) {
    if (m_TimeCureBuff > 0)
        m_TimeCureBuff -= deltaTime;
    if (m_TimeCureBuff > 0)
        return;
    // Adding the span instead of assigning it carries the overshoot along: 0.1 seconds left and a
    // step of 0.3 give -0.2, then 1.8. The countdown restarts even when there is nothing to cure,
    // which keeps the rhythm.
    m_TimeCureBuff += TimeSpanBuffCure;

    const int64_t percent = BuffCureRateByTime();
    const int64_t points = BuffCureByTime();
    if (IsFullLife() || (percent <= 0 && points <= 0))
        return;
    int64_t cure = percent * DBTCharacter::Life1PercentValue;
    // Converts points to the stored fraction. The minimum of 1 keeps a small cure from truncating
    // to nothing, and the LifeMax test avoids a division by zero.
    if (points > 0)
        cure += LifeMax() > 0 ? std::max<int64_t>(points * LifeFraction::Full / LifeMax(), 1) : 1;
    SetCuredLife(LifeFraction::Add(t_character.life_now, cure));
}

void CharaStatus::FullCureLife() {
    t_character.life_now = LifeFraction::Full;
    ChangeState(DBTCharacter::LifeState::Active);
    onUpdateLifeUI(1);
}

void CharaStatus::ChangeState(DBTCharacter::LifeState state) {
    t_character.SetLifeState(state);
    onUpdateSkillUI(SkillFill());
}

bool CharaStatus::IsActiveState() const {
    return t_character.lifeState() == DBTCharacter::LifeState::Active;
}

void CharaStatus::RefreshState() {
    ClearBuffs();
    ResetSkillCoolTime();
    ChangeState(DBTCharacter::LifeState::Active);
}

void CharaStatus::SetSkill(const DBMSkill& skill) {
    m_skill = skill;
    // The cool time is fixed here for the present level, so SetSkill must be called again after a
    // level change.
    m_SkillCoolTime = static_cast<float>(m_skill.GetCoolTime(Level()));
    ResetSkillCoolTime();
}

float CharaStatus::SkillFill() const {
    return m_SkillCoolTime > 0 ? engine::Clamp01(m_SkillNowTime / m_SkillCoolTime) : 0;
}

void CharaStatus::UpdateSkillGauge(float deltaTime) {
    if (m_SkillCoolTime <= 0)
        return;
    if (m_SkillNowTime > 0)
        m_SkillNowTime = std::clamp(m_SkillNowTime - deltaTime, 0.0f, m_SkillCoolTime);
    onUpdateSkillUI(SkillFill());
}

void CharaStatus::ChargeSkillGauge(engine::Vec3 posEnemy, float rate) {
    // The cool time is read when the charge arrives, not when it is sent. A rate of 0.25 on 20
    // seconds takes 5 off.
    if (m_SkillCoolTime > 0)
        onChargeSkillUI(posEnemy, {this, [this, rate] { UpdateSkillGauge(m_SkillCoolTime * rate); }});
}

void CharaStatus::DoneSkill() {
    // Listeners run before the gauge restarts.
    onDoneSkill(CharacterUId());
    ResetSkill();
}

void CharaStatus::ResetSkill() {
    ResetSkillCoolTime();
    onUpdateSkillUI(1);
}
