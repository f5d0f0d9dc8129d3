/*
 * Stays passive until SetLeaveAction gives it a point, then walks there at double speed, holding
 * each frame until the character is within LeaveRange.
 */
#include "stage/ai/AIActionBasic.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(AIActionBasic);

void AIActionBasic::SetLeaveAction(GameMaster&, engine::Vec3 posLeave, engine::Callback<CharaCore&> onComplete) {
    if (IsLeaveNow)
        return;
    onLeaveComplete = std::move(onComplete);
    character().SetTargetPosition(posLeave);
    IsLeaveNow = true;
}

bool AIActionBasic::Action(GameMaster& gm, const CharaList&, const CharaList&, float deltaTime) {
    if (!IsLeaveNow)
        return false;

    CharaCore& self = character();
    const engine::Vec3 way = self.targetPosition() - self.positionXY();
    if (glm::length(way) >= LeaveRange) {
        Walk(gm, way, self.DistancePerSecond() * deltaTime * LeaveSpeedScale);
        return true;
    }
    // The flag drops before the callback runs, because SetLeaveAction ignores orders while it is
    // set.
    IsLeaveNow = false;
    onLeaveComplete(self);
    return false;
}
