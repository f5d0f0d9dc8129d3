/*
 * Steps the character along x toward its target position and answers false on every path, so later
 * actions still get the frame. An enemy within EnemyRange stops the walk.
 */
#include "stage/ai/AIActionAreaMove.h"

#include "engine/scene/Fields.h"
#include "stage/chara/PlayerAction.h"

REGISTER_COMPONENT(AIActionAreaMove);

bool AIActionAreaMove::Action(GameMaster&, const CharaList&, const CharaList& enemies, float deltaTime) {
    CharaAnimation& anim = charaAnim();
    if (GetNearChara(enemies, EnemyRange)) {
        anim.KeepIdle();
        return false;
    }

    CharaCore& self = character();
    const float dx = self.targetPosition().x - self.positionXY().x;
    // The dead band ends the walk up to 0.25 short of the target, so the character does not turn
    // back and forth around it.
    const bool isWalking = std::abs(dx) > IdleRange;
    if (isWalking) {
        anim.SetIsRight(dx > 0);
        anim.KeepWalking();
        engine::Object& object = self.GetObject();
        object.SetPosition(object.Position() + self.Forward() * self.DistancePerSecond() * deltaTime);
    } else {
        anim.KeepIdle();
    }

    if (auto* leader = dynamic_cast<PlayerAction*>(&self)) {
        leader->SetIsMoveNow(isWalking);
        leader->FocusAdjust(isWalking, deltaTime);
    }
    return false;
}
