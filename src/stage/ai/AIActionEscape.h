#pragma once

#include "stage/ai/AIAction.h"

/// Backs away from a close enemy, once per enemy, and pauses before it lets the character fight again.
class AIActionEscape : public AIAction {
public:
    static constexpr float EscapeRange = 1.75f;
    static constexpr float EscapeDistLimit = 1.75f;
    /// Ends the run of a character that is too slow to reach the distance limit.
    static constexpr float MoveLimitTime = 2.0f;

    void Bind(engine::Fields& fields) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

private:
    void Escape(const GameMaster& gm, bool hasCompany, float deltaTime);

    engine::Handle<CharaCore> targetEnemy;
    float distEscapeMove = 0;
    float m_IdleTime = 1.0f;
    float m_WaitIdleTime = 0;
    float m_MoveTime = 0;
};
