#pragma once

#include "stage/ai/AIAction.h"

class NPCAction;

/// A town person's stroll: to a shopkeeper for a chat, or to the far end of the town, with a breather now and then.
class AIActionNPC : public AIAction {
public:
    enum class ActState { None, Walk, Talk, Idle };

    static constexpr float WalkSpeedScaleMin = 0.3f;
    static constexpr float WalkSpeedScaleMax = 0.7f;
    static constexpr float WalkSpeedScaleDef = 0.5f;
    static constexpr float TalkDistance = 0.375f;
    static constexpr float TimeIdleMin = 1.0f;
    static constexpr float TimeIdleMax = 1.5f;
    static constexpr float TimeWalkMin = 10.0f;
    static constexpr float TimeWalkMax = 20.0f;

    void Init(CharaCore& chara) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

    ActState actState() const { return m_ActState; }
    float WalkPerSecond() const { return character().DistancePerSecond() * m_WalkSpeedScale; }

private:
    void NextAction(GameMaster& gm);
    void StartWalkSpell();
    bool Stroll(const GameMaster& gm, float deltaTime);
    bool Arrive();
    void EndVisit();

    ActState m_ActState = ActState::None;
    engine::Handle<NPCAction> m_TargetNPC;
    float m_WalkSpeedScale = WalkSpeedScaleDef;
    /// Seconds left of the present walk or breather.
    float m_WaitActive = 0;
};
