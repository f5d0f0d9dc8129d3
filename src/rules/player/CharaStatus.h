#pragma once

#include "data/TalentInfo.h"
#include "data/master/DBMCharacter.h"
#include "data/master/DBMMaterial.h"
#include "data/master/DBMSkill.h"
#include "data/master/DBMTalent.h"
#include "data/player/DBTCharacter.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "rules/player/SkillBuff.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// The live status of one owned guard: stats by level, rarity and talents, equipment, timed buffs, skill gauge and
/// life. It is shared by the roster, parties, popups and the stage. What the stage changes reaches the table through
/// `CharacterModel::UpsertCurrentCharacters`.
class CharaStatus : public engine::Tracked {
public:
    static constexpr int LevelUpNormal = 1;
    static constexpr int LevelUpBulk = 5;
    static constexpr float CoolTimeAdjust = 0.5f;
    static constexpr float TimeSpanBuffCure = 2;

    /// Bonuses that the player's trade skills and titles give every guard.
    static inline int PartyBuffCriticalRate = 0;
    static inline int PartyBuffEvasionRate = 0;
    static inline int PartyTimeCure = 0;

    explicit CharaStatus(DBMCharacter m_c) : m_character(std::move(m_c)) {}
    CharaStatus(const CharaStatus&) = delete;
    CharaStatus& operator=(const CharaStatus&) = delete;

    void SetCharacter(const DBTCharacter& t_c) { t_character = t_c; }
    const DBTCharacter& tCharacter() const { return t_character; }
    const DBMCharacter& mCharacter() const { return m_character; }
    int64_t CharacterUId() const { return t_character.character_uid; }
    /// Belongs to the current party.
    bool IsPartyMember() const { return m_IsPartyMember; }
    void SetIsPartyMember(bool isMember) { m_IsPartyMember = isMember; }

    // Level and merging

    int Level() const;
    int MaxLevel() const;
    bool IsValidLevel(int lv) const { return 0 < lv && lv <= MaxLevel(); }
    int GetLevelUpCost(int upLevels) const;
    void OnLevelUp() { onLevelUp(); }
    /// Below the top rarity.
    bool CanMerge() const;
    /// Another guard of the same kind and rarity, below the top one. The one rule of what can merge, which the merge
    /// window's list and the town's merge badge both follow.
    bool IsMergeable(const CharaStatus& other) const;

    // Stats

    int LifeMax() const;
    int AttackVal() const;
    int DefenseVal() const;
    int AgilityVal() const;
    int MoveVal() const;
    float CriticalRate() const;
    float EvasionRate() const;
    /// The life that dealing `damage` gives back.
    int CalcDrain(int damage) const;
    /// A positive percent is worth at least one point.
    static int CalcPercent(int baseval, int percent);

    // Talents and equipment

    /// The guard's own talents, then those of its equipment.
    const std::vector<TalentInfo>& Talents() const { return talentInfos; }
    void SetTalent(std::vector<TalentInfo> talents) { talentInfos = std::move(talents); }
    const std::optional<DBMMaterial>& EquipMain() const { return m_material_1; }
    const std::optional<DBMMaterial>& EquipSub() const { return m_material_2; }
    void SetEquipMaterial(const DBMMaterial& mat, DBTCharacter::EquipSlot equipSlot);
    /// `None` empties both slots.
    void UnsetEquipMaterial(DBTCharacter::EquipSlot equipSlot);
    /// Drops all buffs and empties both slots.
    void Refresh();

    // Buffs, each for `time` seconds of game time

    void AddAttackBuff(int percent, int time);
    void AddDefenseBuff(int percent, int time);
    void AddAgilityBuff(int percent, int time);
    void AddMoveBuff(int percent, int time);
    void AddCriticalBuff(int percent, int time);
    void AddEvationBuff(int percent, int time);
    void AddCureBuff(int percent, int time);

    // Life

    int LifeNow() const;
    float NormalizedLife() const;
    /// Rounds up by just under one percent, so a knocked-out guard keeps a sliver.
    void SetNormalizedLife(float normalizedLife);
    bool IsFullLife() const;
    /// Resting. True when life is full afterwards.
    bool CureLifeByTime(float deltaTime);
    /// Cures by buffs, talents and trade skills, once every `TimeSpanBuffCure`.
    void CureLifeByBuff(float deltaTime);
    /// What one such cure gives: percent of life, and life points.
    int BuffCureRateByTime() const;
    int BuffCureByTime() const;
    void FullCureLife();
    void ChangeState(DBTCharacter::LifeState state);
    bool IsActiveState() const;
    /// Ready for a new run: no buffs, the whole cool time to wait, active.
    void RefreshState();

    // Skill gauge. It counts down; the skill is ready at 0.

    const DBMSkill& Skill() const { return m_skill; }
    /// Takes the cool time for the present level and starts it.
    void SetSkill(const DBMSkill& skill);
    /// 0 when the guard has no gauge.
    float SkillCoolTime() const { return m_SkillCoolTime; }
    void SetSkillCoolTime(float seconds) { m_SkillCoolTime = seconds; }
    float SkillNowTime() const { return m_SkillNowTime; }
    void SetSkillNowTime(float seconds) { m_SkillNowTime = seconds; }
    /// The fraction still to wait.
    float SkillFill() const;
    void UpdateSkillGauge(float deltaTime);
    /// Takes `rate` of the cool time off once `onChargeSkillUI`'s listener reports that its effect has arrived.
    void ChargeSkillGauge(engine::Vec3 posEnemy, float rate);
    void DoneSkill();
    void ResetSkill();
    void ResetSkillCoolTime() { m_SkillNowTime = m_SkillCoolTime; }

    /// With the life points after the cure.
    engine::Callback<int> onCureLifeByTime;
    engine::Callback<> onLevelUp;
    engine::Callback<const SkillBuffInfo&> onAddSkillBuff;
    engine::Callback<> onRefreshEquipment;
    /// With `SkillFill` and `NormalizedLife`.
    engine::Callback<float> onUpdateSkillUI;
    engine::Callback<float> onUpdateLifeUI;
    /// With where the charge starts and what to call when it arrives, which is safe even after the status is gone.
    engine::Callback<engine::Vec3, engine::Callback<>> onChargeSkillUI;
    /// With `CharacterUId`.
    engine::Callback<int64_t> onDoneSkill;

private:
    int SumTalents(DBMTalent::TalentType type) const;
    int TalentBonus(int base, DBMTalent::TalentType valueType, DBMTalent::TalentType percentType) const;
    void ClearBuffs();
    void SetCuredLife(int life);

    DBTCharacter t_character;
    DBMCharacter m_character;
    bool m_IsPartyMember = false;
    std::vector<TalentInfo> talentInfos;
    std::optional<DBMMaterial> m_material_1;
    std::optional<DBMMaterial> m_material_2;
    DBMSkill m_skill;
    float m_SkillCoolTime = 0;
    float m_SkillNowTime = 0;
    SkillBuff m_AttackBuff;
    SkillBuff m_DefenseBuff;
    SkillBuff m_AgilityBuff;
    SkillBuff m_MoveBuff;
    SkillBuff m_CriticalBuff;
    SkillBuff m_EvationBuff;
    SkillBuff m_CureBuff;
    /// Seconds until the next cure by buff.
    float m_TimeCureBuff = 0;
};

using CharaStatusPtr = std::shared_ptr<CharaStatus>;
using CharaStatusList = std::vector<CharaStatusPtr>;
