/*
 * Declares a dash whose whole state is one routine: while it runs the action is busy, and its end
 * starts the cool-down.
 */
#pragma once

#include "stage/ai/AIAction.h"

class AttackNotice;
class EnemyAction;

/// A boss moves into the leader's lane, shows where it is going to run, and dashes through everyone there.
class AIActionBossDash : public AIAction {
public:
    void Bind(engine::Fields& fields) override;
    bool Action(GameMaster& gm, const CharaList& friends, const CharaList& enemies, float deltaTime) override;

    bool IsActionNow() const { return m_Sequence.IsRunning(); }

private:
    engine::Routine Sequence(engine::Handle<GameMaster> gm);
    engine::Routine MoveToLane(engine::Handle<GameMaster> gm);
    engine::Routine Dash(engine::Handle<GameMaster> gm, EnemyAction* boss);
    engine::Vec3 GetMoveYAxisPos(const GameMaster& gm) const;
    engine::Vec3 GetDashMoveToPos(const GameMaster& gm) const;
    void SetArmed(bool isArmed) const;

    // Zero or less skips the walk to the lane.
    float m_MoveTime = 2.0f;
    float m_NoticeTime = 2.0f;
    // Optional: without it the dash still runs but arms nothing.
    engine::Handle<HitAttacker> m_HitAttacker;
    engine::Handle<AttackNotice> m_DashNotice;
    float m_DashTime = 1.0f;
    // Measured along x from where the boss stands when the notice begins.
    float m_DashDistance = 2.0f;
    engine::ClipField m_Clip;
    engine::RoutineHandle m_Sequence;
};
