#pragma once

#include "stage/ai/AIActionAttack.h"

/// A gate's attack: at the end of its motion more enemies come out.
class AIActionSpawn : public AIActionAttack {
public:
    static constexpr int CountSpawnStanpede = 2;

protected:
    bool OnAttack(GameMaster& gm, engine::Vec3 direction) override;

private:
    void Spawn(GameMaster& gm) const;
};
