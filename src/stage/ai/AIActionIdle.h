#pragma once

#include "stage/ai/AIAction.h"

/// Stands still. An enemy that was spawned during the fight first walks until the leader is within its search range.
class AIActionIdle : public AIAction {
public:
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;
};
