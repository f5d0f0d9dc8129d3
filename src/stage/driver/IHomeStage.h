#pragma once

#include "engine/core/Math.h"
#include "stage/chara/CharaList.h"

class GameMaster;
class NPCAction;

/// Where a town person walks next, and whom it talks to there, if anyone.
struct NPCTarget {
    engine::Vec3 position{0};
    NPCAction* partner = nullptr;
};

/// What the stage driver asks of the home scene's town.
class IHomeStage {
public:
    /// Every frame, also while the driver is paused.
    virtual void OnStageUpdate(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) = 0;
    virtual NPCTarget PikupNPCTarget(NPCAction& npc) = 0;
    virtual float FieldYRangeMin() const = 0;
    virtual float FieldYRangeMax() const = 0;

protected:
    ~IHomeStage() = default;
};
