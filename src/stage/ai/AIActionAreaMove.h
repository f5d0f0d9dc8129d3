#pragma once

#include "stage/ai/AIAction.h"

/// Walks to the x of the character's target position while no enemy is near. It never holds the frame.
class AIActionAreaMove : public AIAction {
public:
    static constexpr float IdleRange = 0.25f;
    static constexpr float EnemyRange = 1.75f;

    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;
};
