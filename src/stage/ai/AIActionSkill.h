#pragma once

#include "stage/ai/AIAction.h"

namespace engine {
class ParticleEmitter;
}

class EnemyAction;
class GuardAction;
struct DBMSkill;

/// Carries out a party member's skill: an attack, a cure or a buff, as its skill record says. On any other character,
/// or without a skill, it ends at once.
class AIActionSkill : public AIAction {
public:
    /// The half-axes of the oval that a range of 1 covers.
    static constexpr engine::Vec2 SkillRangeOval{0.5f, 0.25f};
    static constexpr float AllRangeScale = 5.0f;
    static constexpr float TimeAttackComboInterval = 0.2f;

    /// Only the width grows with the range.
    static engine::Vec2 GetSkillRangeOval(float rangeScale) { return SkillRangeOval * engine::Vec2(rangeScale, 1); }

    void Bind(engine::Fields& fields) override;
    void Init(CharaCore& chara) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

    float RangeOffsetX() const { return m_RangeOffsetX; }

protected:
    using Targets = std::vector<engine::Handle<EnemyAction>>;

    void OnFirstActive() override;
    virtual void OnAttack(GuardAction& guard, const DBMSkill& skill, Targets targets);
    /// After the attack delay, runs `strike` with the skill's attack power once for each of its hits.
    void StartCombo(const DBMSkill& skill, float interval, std::function<void(int attack)> strike);

private:
    void ActionSkill(GameMaster& gm);
    engine::Routine AttackRoutine(engine::Handle<GameMaster> gm);
    engine::Routine WaitForSkillAttackable(engine::Handle<GameMaster> gm);
    void ActionSkillAttack(const GameMaster& gm);
    void ActionSkillCure(const GameMaster& gm);
    void ActionSkillBuff(const GameMaster& gm);
    /// The party members that a cure or a buff reaches.
    std::vector<GuardAction*> FindSupported(const CharaList& friends) const;
    void PlaySkillEffect(engine::Vec2 position) const;
    void PlaySkillClip();

    GuardAction& Guard() const;
    DBMSkill Skill() const;

    bool IsPlayNow = false;
    float m_RangeOffsetX = 0;
    engine::ClipField m_Clip;
    engine::Handle<engine::ParticleEmitter> m_Effect;
    float m_AttackDelayTime = 0;
    engine::RoutineHandle m_Approach;
};
