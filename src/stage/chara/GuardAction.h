#pragma once

#include "stage/chara/CharaCore.h"

class CharaBuffDisplay;
class CharaStatus;
struct DBMMaterial;
struct SkillBuffInfo;

/// A party member. Its stats, life, buffs and equipment are those of its status, which it shares the ownership of:
/// a dismissed member is still walking off when the roster has forgotten it.
class GuardAction : public CharaCore {
public:
    /// The share of the skill's cool time that each damaging hit takes off.
    static constexpr float SGChargeRate = 0.05f;

    /// Asks for a ring at a position, with a range scale and a colour.
    engine::Callback<engine::Vec3, float, engine::Color> onShowSkillRange;

    void Bind(engine::Fields& fields) override;

    const std::shared_ptr<CharaStatus>& charaStatus() const { return m_CharaStatus; }
    /// Takes the status's callbacks over from any earlier guard.
    void SetCharaStatus(std::shared_ptr<CharaStatus> stat);
    CharaBuffDisplay* charaBuffDisplay() const { return m_CharaBuffDisplay; }

    int AttackVal() const override;
    int DefenseVal() const override;
    int AgilityVal() const override;
    float MoveVal() const override;
    float CriticalRate() const override;
    float EvasionRate() const override;

    void OnHitDamage(HitAttacker& hitAttack, engine::Vec3 posHit, DamageState state) override;
    void DrainCure(int damage);
    void ChargeSkillGauge(engine::Vec3 posEnemy);
    /// By a percentage of its maximum life.
    void SkillCure(int percent);

    void ShowSkillAttackRange(engine::Vec3 pos, float rangeScale) const;
    void ShowSkillCureRange(engine::Vec3 pos, float rangeScale) const;
    void ShowSkillBuffRange(engine::Vec3 pos, float rangeScale) const;

private:
    void Cure(int points);
    void OnCureLifeByTime(int life);
    void OnAddSkillBuff(const SkillBuffInfo& buff);
    void OnRefresEquipment();
    EquipAction* CreateEquip(const std::optional<DBMMaterial>& equipment, const EquipAction* defPrefab);

    engine::Handle<CharaBuffDisplay> m_CharaBuffDisplay;
    std::shared_ptr<CharaStatus> m_CharaStatus;
};
