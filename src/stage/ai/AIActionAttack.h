#pragma once

#include "stage/ai/AIAction.h"

/// Finds the nearest enemy, gets into position, and leaves the blow itself to `OnAttack`.
class AIActionAttack : public AIAction {
public:
    /// Seconds of pursuit after which the target is chosen anew.
    static constexpr float TimeLimitRetarget = 1.0f;

    void Bind(engine::Fields& fields) override;
    void Init(CharaCore& chara) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

    bool IsAttackNow() const { return m_IsAttackNow; }
    bool IsValidTargetTime() const { return m_NowTargetTime <= TimeLimitRetarget; }
    bool IsNeedEnemy() const { return m_IsNeedEnemy; }
    const engine::AnimationClip* actionClip() const { return m_Clip; }

protected:
    /// Starts the attack along `direction`, and answers whether it did.
    virtual bool OnAttack(GameMaster& gm, engine::Vec3 direction);
    /// Holds the character while `clip` or the attack state plays; then it rests and `onEnd` runs.
    void PlayAttack(const engine::AnimationClip* clip, engine::Callback<> onEnd);

    engine::Handle<CharaCore> targetEnemy;

private:
    bool Pursue(GameMaster& gm, float deltaTime);
    bool GiveUp();

    bool m_IsAttackNow = false;
    float m_NowTargetTime = 0;
    /// Without it the attack is made ahead whenever the cool-down ends.
    bool m_IsNeedEnemy = true;
    engine::ClipField m_Clip;
};
