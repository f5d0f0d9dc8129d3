/*
 * Computes a guard's stats from its row, master, talents and buffs, and keeps its equipment slots
 * and timed buffs. The stats are worked out anew on each call, so a changed level or talent shows
 * at once. Attack and defense take the talent bonus from the unbuffed base, so buffs and talents
 * add up instead of multiplying. Changes to buffs and equipment are stored first and then
 * announced through the callbacks.
 */
#include "rules/player/CharaStatus.h"

#include "app/Saturate.h"
#include "rules/player/CharacterModel.h"

#include <algorithm>

namespace {

using BuffType = DBMSkill::BuffType;
using EquipSlot = DBTCharacter::EquipSlot;
using TalentType = DBMTalent::TalentType;

/// In percent, for critical hits and evasion alike.
constexpr float BaseChance = 10;

// The party bonus adds percentage points after the buff: a buffed 12 with a bonus of 5 gives 17.
// The sum stops at 100.
float CalcChance(const SkillBuff& buff, int partyBonus) {
    return std::min(buff.ApplyBuff(BaseChance) + static_cast<float>(partyBonus), 100.0f);
}

} // namespace

int CharaStatus::Level() const {
    // The lower bound is applied last, so it wins even when MaxLevel is 0 because the level table
    // is empty. A clamp would not allow bounds in that order.
    return std::max(std::min(t_character.lv, MaxLevel()), DBMCharacter::MinLevel);
}

int CharaStatus::MaxLevel() const {
    return std::min(DBMCharacter::RarityToMaxLevel(static_cast<DBMCharacter::Rarity>(t_character.rarity)),
                    CharacterModel::Instance().GetMaxLevel());
}

int CharaStatus::GetLevelUpCost(int upLevels) const {
    return CharacterModel::Instance().GetLevelUpCost(Level(), upLevels);
}

bool CharaStatus::CanMerge() const {
    return t_character.rarity < static_cast<int>(DBMCharacter::Rarity::Legendary);
}

bool CharaStatus::IsMergeable(const CharaStatus& other) const {
    // The uid test keeps a guard from pairing with itself.
    return CanMerge() && other.CharacterUId() != CharacterUId() &&
           other.m_character.character_kind == m_character.character_kind &&
           other.t_character.rarity == t_character.rarity;
}

int CharaStatus::SumTalents(TalentType type) const {
    int sum = 0;
    for (const TalentInfo& talent : talentInfos) {
        if (talent.talentType == type)
            sum = SaturateAdd(sum, talent.value);
    }
    return sum;
}

int CharaStatus::TalentBonus(int base, TalentType valueType, TalentType percentType) const {
    return SaturateAdd(SumTalents(valueType), CalcPercent(base, SumTalents(percentType)));
}

int CharaStatus::CalcPercent(int baseval, int percent) {
    // The product is taken in 64 bits so that it cannot overflow. 15 percent of 250 gives 37,
    // while 3 percent of 20 truncates to 0 and is raised to 1.
    return percent <= 0 ? 0 : std::max(Saturate(int64_t{baseval} * percent / 100), 1);
}

int CharaStatus::LifeMax() const {
    const int base = m_character.GetLife(Level());
    return SaturateAdd(base, TalentBonus(base, TalentType::LifeValue, TalentType::LifePercent));
}

int CharaStatus::AttackVal() const {
    const int base = m_character.GetAttack(Level());
    return SaturateAdd(m_AttackBuff.ApplyBuff(base),
                       TalentBonus(base, TalentType::AttackValue, TalentType::AttackPercent));
}

int CharaStatus::DefenseVal() const {
    const int base = m_character.GetDefense(Level());
    return SaturateAdd(m_DefenseBuff.ApplyBuff(base),
                       TalentBonus(base, TalentType::DefenseValue, TalentType::DefensePercent));
}

int CharaStatus::AgilityVal() const {
    return Saturate(static_cast<float>(m_AgilityBuff.ApplyBuff(m_character.GetAgility(Level()))) * CoolTimeAdjust);
}

int CharaStatus::MoveVal() const {
    return m_MoveBuff.ApplyBuff(m_character.GetMove(Level()));
}

float CharaStatus::CriticalRate() const {
    return CalcChance(m_CriticalBuff, PartyBuffCriticalRate);
}

float CharaStatus::EvasionRate() const {
    return CalcChance(m_EvationBuff, PartyBuffEvasionRate);
}

int CharaStatus::CalcDrain(int damage) const {
    // The clamp keeps the drain from exceeding the damage dealt. For 200 damage, a drain value of
    // 5 and 10 percent give 5 + 20 = 25.
    return damage <= 0 ? 0
                       : std::clamp(TalentBonus(damage, TalentType::DrainValue, TalentType::DrainPercent), 0, damage);
}

void CharaStatus::SetEquipMaterial(const DBMMaterial& mat, EquipSlot equipSlot) {
    if (equipSlot == EquipSlot::EquipMain)
        m_material_1 = mat;
    else if (equipSlot == EquipSlot::EquipSub)
        m_material_2 = mat;
    onRefreshEquipment();
}

void CharaStatus::UnsetEquipMaterial(EquipSlot equipSlot) {
    // Each test rules out only the other slot, so None passes both.
    if (equipSlot != EquipSlot::EquipSub)
        m_material_1.reset();
    if (equipSlot != EquipSlot::EquipMain)
        m_material_2.reset();
    onRefreshEquipment();
}

void CharaStatus::Refresh() {
    ClearBuffs();
    UnsetEquipMaterial(EquipSlot::None);
}

// Sends no callback and leaves the cure countdown running; AddCureBuff zeroes that when the next
// first buff arrives.
void CharaStatus::ClearBuffs() {
    for (SkillBuff* buff :
         {&m_AttackBuff, &m_DefenseBuff, &m_AgilityBuff, &m_MoveBuff, &m_CriticalBuff, &m_EvationBuff, &m_CureBuff})
        buff->Clear();
}

void CharaStatus::AddAttackBuff(int percent, int time) {
    // AddBuff runs before the callback, so a listener that reads the stat already sees the new
    // buff.
    onAddSkillBuff(m_AttackBuff.AddBuff(BuffType::Attack, percent, time));
}

void CharaStatus::AddDefenseBuff(int percent, int time) {
    onAddSkillBuff(m_DefenseBuff.AddBuff(BuffType::Defence, percent, time));
}

void CharaStatus::AddAgilityBuff(int percent, int time) {
    onAddSkillBuff(m_AgilityBuff.AddBuff(BuffType::Agility, percent, time));
}

void CharaStatus::AddMoveBuff(int percent, int time) {
    onAddSkillBuff(m_MoveBuff.AddBuff(BuffType::Move, percent, time));
}

void CharaStatus::AddCriticalBuff(int percent, int time) {
    onAddSkillBuff(m_CriticalBuff.AddBuff(BuffType::Critical, percent, time));
}

void CharaStatus::AddEvationBuff(int percent, int time) {
    onAddSkillBuff(m_EvationBuff.AddBuff(BuffType::Evation, percent, time));
}

void CharaStatus::AddCureBuff(int percent, int time) {
    onAddSkillBuff(m_CureBuff.AddBuff(BuffType::Cure, percent, time));
    // The first buff cures at once; further ones join its rhythm.
    if (m_CureBuff.CountBuff() == 1)
        m_TimeCureBuff = 0;
}
