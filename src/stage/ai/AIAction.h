#pragma once

#include "engine/animation/Animations.h"
#include "stage/chara/CharaAnimation.h"
#include "stage/chara/CharaCore.h"

/// One automatic behaviour of a character. Actions sit on or below the character's deck, and `CharaCore::DoAIAction`
/// offers them each frame in the order of their priority.
class AIAction : public engine::Component {
public:
    enum class ActionType { Normal = 0, Skill = 1, Basic = 9 };

    void Bind(engine::Fields& fields) override;

    virtual void Init(CharaCore& chara);
    virtual void CoolDown(float deltaTime);
    /// True while the action holds the character; false passes the frame on to the next action.
    virtual bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) = 0;

    ActionType actionType() const { return m_ActionType; }
    bool IsNormalAction() const { return m_ActionType == ActionType::Normal; }
    bool IsSkillAction() const { return m_ActionType == ActionType::Skill; }
    int PriorityOrder() const { return m_PriorityOrder; }
    float CoolTime() const { return m_CoolTime; }
    void SetCoolTime(float seconds) { m_CoolTime = seconds; }

    CharaCore& character() const { return *m_Chara; }
    CharaAnimation& charaAnim() const { return *m_Chara->charaAnim(); }
    CharaHealth& charaHealth() const { return *m_Chara->charaHealth(); }

    /// The nearest other character that can be fought, the first of equals; a `radius` of 0 sets no limit.
    CharaCore* GetNearChara(const CharaList& charas, float radius) const;
    /// The same, but measured to their bodies, and without those that fly higher than this character reaches.
    CharaCore* GetNearCharaInRange(const CharaList& charas, float radius) const;
    void FacingForTarget(const CharaCore* target) const;

protected:
    bool IsCoolingDown() const { return m_WaitCoolTime > 0; }
    void StartCoolDown() { m_WaitCoolTime = m_CoolTime; }
    /// Goes idle and starts the cool-down.
    void Rest();
    /// Walks `distance` along `direction`, turning that way.
    void Walk(const GameMaster& gm, engine::Vec3 direction, float distance) const;
    /// Plays `clip`, or without one the state that `trigger` leads to.
    void PlayMotion(const engine::AnimationClip* clip, engine::AnimatorId trigger,
                    engine::Callback<> onComplete = {}) const;

private:
    ActionType m_ActionType = ActionType::Normal;
    /// Higher is asked first.
    int m_PriorityOrder = 0;
    float m_CoolTime = 0;
    float m_WaitCoolTime = 0;
    engine::Handle<CharaCore> m_Chara;
};
