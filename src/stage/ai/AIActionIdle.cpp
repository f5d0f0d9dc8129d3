/*
 * Walks a spawned enemy towards the player while the player is beyond its search range, and
 * otherwise stands the character still. Walking returns true; standing or cooling down returns
 * false.
 */
#include "stage/ai/AIActionIdle.h"

#include "engine/scene/Fields.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"

REGISTER_COMPONENT(AIActionIdle);

bool AIActionIdle::Action(GameMaster& gm, const CharaList&, const CharaList&, float deltaTime) {
    if (IsCoolingDown())
        return false;

    CharaCore& self = character();
    if (const auto* enemy = dynamic_cast<EnemyAction*>(&self); enemy && enemy->IsSpawn()) {
        const engine::Vec3 toLeader = gm.player().positionXY() - self.positionXY();
        if (glm::length(toLeader) > self.SearchRange()) {
            Walk(gm, toLeader, self.DistancePerSecond() * deltaTime);
            return true;
        }
    }

    self.Move(gm, engine::Vec3(0), false);
    // Rest is called only on leaving another state, not on each idle frame.
    if (!charaAnim().IsState(CharaAnimation::StateIdle))
        Rest();
    return false;
}
