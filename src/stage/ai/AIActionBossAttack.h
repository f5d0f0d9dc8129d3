#pragma once

#include "stage/ai/AIActionWeaponAttack.h"

class EnemyAction;

/// A boss's swing. It telegraphs from its start to the end of its hit window, which follows the motion's own clock.
class AIActionBossAttack : public AIActionWeaponAttack {
protected:
    bool OnAttack(GameMaster& gm, engine::Vec3 direction) override;

private:
    engine::Routine Swing(EnemyAction* boss);
    engine::Wait MotionReaches(float seconds) const;
};
