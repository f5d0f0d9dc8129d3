/*
 * Runs the dash as one routine: walk to a lane, telegraph, charge, then rest. Action starts it
 * when the cool-down is over and the leader lives, and holds the character while it runs. Lane and
 * goal are each fixed before the movement toward them, so the leader can step out of the way.
 */
#include "stage/ai/AIActionBossDash.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "stage/ai/AttackNotice.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/HitAttacker.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"

using engine::Vec3;

namespace {

constexpr float MinLaneSpeed = 0.001f;

} // namespace

REGISTER_COMPONENT(AIActionBossDash);

void AIActionBossDash::Bind(engine::Fields& fields) {
    AIAction::Bind(fields);
    BIND(m_MoveTime, m_NoticeTime, m_DashTime, m_DashDistance, m_Clip);
    BIND_OPTIONAL(m_HitAttacker, m_DashNotice);
}

bool AIActionBossDash::Action(GameMaster& gm, const CharaList&, const CharaList&, float) {
    if (IsActionNow())
        return true;
    if (IsCoolingDown() || !gm.player().IsAlive())
        return false;

    if (m_HitAttacker)
        m_HitAttacker->Prepare(character(), HitAttacker::PiercingHitCount);
    m_Sequence = StartRoutine(Sequence(&gm));
    return true;
}

engine::Routine AIActionBossDash::Sequence(engine::Handle<GameMaster> gm) {
    if (auto* boss = dynamic_cast<EnemyAction*>(&character())) {
        co_await engine::NextFrame();
        co_await MoveToLane(gm);
        co_await Dash(gm, boss);
        co_await engine::NextFrame();
    }
    // A character that is not an EnemyAction skips the dash and comes straight here, to its
    // cool-down.
    Rest();
}

engine::Routine AIActionBossDash::MoveToLane(engine::Handle<GameMaster> gm) {
    if (m_MoveTime <= 0)
        co_return;
    charaAnim().ToWalk();
    // The velocity is computed once, so the lane does not follow a leader who changes sides. The
    // early return above keeps the divisor positive.
    const Vec3 velocity = (GetMoveYAxisPos(*gm) - character().positionXY()) / m_MoveTime;
    // A boss already in its lane has almost no velocity and skips the walk.
    for (float time = m_MoveTime; time > 0 && glm::length(velocity) > MinLaneSpeed;) {
        FacingForTarget(&gm->player());
        time -= engine::DeltaTime();
        character().Move(*gm, velocity * engine::DeltaTime(), false);
        co_await engine::NextFrame();
    }
}

engine::Routine AIActionBossDash::Dash(engine::Handle<GameMaster> gm, EnemyAction* boss) {
    boss->SetVelocity(Vec3(0));
    FacingForTarget(&gm->player());
    PlayMotion(m_Clip, CharaAnimation::TriggerAttack);
    boss->SetIsNoticeNow(true);
    // The goal is set before the notice, and the leader's moves during it do not change where the
    // dash ends.
    const Vec3 goal = GetDashMoveToPos(*gm);
    if (m_DashNotice)
        m_DashNotice->Show(m_DashDistance);
    co_await engine::Seconds(m_NoticeTime);

    if (m_DashNotice)
        m_DashNotice->Hide();
    SetArmed(true);
    co_await engine::NextFrame();

    // Measured again after the notice, so the dash still heads for the goal if the boss was moved
    // meanwhile. A way of 2 in 1 second is 0.2 for a frame of 0.1 seconds.
    const Vec3 way = goal - boss->positionXY();
    for (float time = m_DashTime; time > 0;) {
        time -= engine::DeltaTime();
        boss->Move(*gm, way / m_DashTime * engine::DeltaTime(), true);
        co_await engine::NextFrame();
    }
    boss->SetVelocity(Vec3(0));
    SetArmed(false);
    boss->SetIsNoticeNow(false);
}

Vec3 AIActionBossDash::GetMoveYAxisPos(const GameMaster& gm) const {
    const float center = (gm.FieldYRangeMin() + gm.FieldYRangeMax()) / 2;
    const float quarter = (gm.FieldYRangeMax() - gm.FieldYRangeMin()) / 4;
    // The lanes are the middles of the field's lower and upper halves. For y from -2 to 2, a
    // leader at 0.5 gives lane 1, and one at 0 or below gives -1.
    return {character().positionXY().x, center + (gm.player().positionXY().y > center ? quarter : -quarter), 0};
}

Vec3 AIActionBossDash::GetDashMoveToPos(const GameMaster& gm) const {
    const Vec3 position = character().positionXY();
    return position + Vec3(gm.player().positionXY().x >= position.x ? m_DashDistance : -m_DashDistance, 0, 0);
}

void AIActionBossDash::SetArmed(bool isArmed) const {
    if (m_HitAttacker)
        m_HitAttacker->SetIsAttackNow(isArmed);
}
