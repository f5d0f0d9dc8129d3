/*
 * Runs a small state machine that walks a character to a target position, with short idle breaks,
 * and lets it talk to a partner there. NextAction picks the target, Stroll does the walking,
 * Arrive opens the talk and EndVisit returns to None, so the next call picks again. m_WaitActive
 * times both the walks and the breaks.
 */
#include "stage/ai/AIActionNPC.h"

#include "app/XORandom.h"
#include "engine/scene/Fields.h"
#include "stage/chara/NPCAction.h"
#include "stage/driver/GameMaster.h"

REGISTER_COMPONENT(AIActionNPC);

void AIActionNPC::Init(CharaCore& chara) {
    AIAction::Init(chara);
    // Drawn once per character: with a speed of 1 it strolls at 0.3 to 0.7 units per second.
    m_WalkSpeedScale = XORandom::RandRange(WalkSpeedScaleMin, WalkSpeedScaleMax);
}

bool AIActionNPC::Action(GameMaster& gm, const CharaList&, const CharaList&, float deltaTime) {
    switch (m_ActState) {
    case ActState::None: NextAction(gm); break;
    case ActState::Walk: return Stroll(gm, deltaTime);
    case ActState::Talk:
        // A partner that has gone, or that cannot talk, never reports the end.
        if (!m_TargetNPC || !m_TargetNPC->IsTalkNow())
            EndVisit();
        break;
    case ActState::Idle:
        m_WaitActive -= deltaTime;
        if (m_WaitActive <= 0) {
            // Only the timer is renewed here, so the walk goes on to the same target.
            StartWalkSpell();
            charaAnim().ToWalk();
        }
        break;
    }
    return true;
}

void AIActionNPC::NextAction(GameMaster& gm) {
    auto* walker = dynamic_cast<NPCAction*>(&character());
    if (!walker)
        return;
    const NPCTarget target = gm.PikupNPCTarget(*walker);
    walker->SetTargetPosition(target.position);
    m_TargetNPC = target.partner;
    StartWalkSpell();
}

void AIActionNPC::StartWalkSpell() {
    m_ActState = ActState::Walk;
    m_WaitActive = XORandom::RandRange(TimeWalkMin, TimeWalkMax);
}

bool AIActionNPC::Stroll(const GameMaster& gm, float deltaTime) {
    const engine::Vec3 way = character().targetPosition() - character().positionXY();
    if (way.x != 0)
        charaAnim().SetIsRight(way.x > 0);
    // Tested before the timer, so arriving as the walk time runs out still counts as arriving.
    if (glm::length(way) < TalkDistance)
        return Arrive();

    m_WaitActive -= deltaTime;
    if (m_WaitActive > 0) {
        Walk(gm, way, WalkPerSecond() * deltaTime);
    } else {
        m_WaitActive = XORandom::RandRange(TimeIdleMin, TimeIdleMax);
        charaAnim().ToIdle();
        m_ActState = ActState::Idle;
    }
    return true;
}

bool AIActionNPC::Arrive() {
    // Without a partner, or with one already talking, the visit ends here.
    if (!m_TargetNPC || m_TargetNPC->IsTalkNow()) {
        EndVisit();
        return false;
    }
    // Set before Talk, so that an immediate end callback is not overwritten.
    m_ActState = ActState::Talk;
    charaAnim().ToExtra();
    m_TargetNPC->Talk(character(), {this, &AIActionNPC::EndVisit});
    return true;
}

void AIActionNPC::EndVisit() {
    charaAnim().ToIdle();
    m_ActState = ActState::None;
}
