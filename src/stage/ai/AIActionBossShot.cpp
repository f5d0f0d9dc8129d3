/*
 * Runs a volley as one routine: approach, wait, show the bars, fire, rest. The bars are more than
 * a warning, since each shot takes its start and direction from its bar. Subclasses change the
 * pattern by overriding InitNotice, OnNoticeAiming and OnShot, while the timing stays here.
 */
#include "stage/ai/AIActionBossShot.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "stage/ai/AttackNotice.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/MagicShot.h"
#include "stage/chara/PlayerAction.h"
#include "stage/driver/GameMaster.h"

using engine::Vec3;

REGISTER_COMPONENT(AIActionBossShot);

void AIActionBossShot::Bind(engine::Fields& fields) {
    AIActionShooter::Bind(fields);
    BIND(m_MoveTime, m_ActionWaitTime, m_NoticeTime, m_ShotTime, m_ShotAngle, m_ShotSpreadNum, m_ShotSpeed,
         m_ShotAimLength);
    BIND_OPTIONAL(m_ShotBase, m_ShotNoticeBase);
}

void AIActionBossShot::Init(CharaCore& chara) {
    // Unlike other attacks, a boss's volley keeps the cool time that its data gives it.
    const float authored = CoolTime();
    AIActionShooter::Init(chara);
    SetCoolTime(authored);
    // Comes after the base Init because CreateFan hangs the bars on character(), which is not set
    // before.
    InitNotice();
}

void AIActionBossShot::InitNotice() {
    m_ShotNotices = CreateFan(Vec3(0));
}

AIActionBossShot::Fan AIActionBossShot::CreateFan(Vec3 localPosition) const {
    // An empty fan turns the later loops into no-ops, so the sequence still runs its course
    // without bars or shots.
    if (!m_ShotNoticeBase)
        return {};
    Fan fan(std::max(m_ShotSpreadNum, 1));
    for (auto& notice : fan) {
        notice = &engine::Clone(*m_ShotNoticeBase, &character().GetObject());
        notice->GetObject().SetLocalPosition(localPosition);
        notice->GetObject().SetLocalScale(Vec3(1));
    }
    return fan;
}

bool AIActionBossShot::Action(GameMaster& gm, const CharaList&, const CharaList&, float) {
    if (IsActionNow())
        return true;
    if (IsCoolingDown() || !gm.player().IsAlive())
        return false;
    m_Sequence = StartRoutine(Sequence(&gm));
    return true;
}

engine::Routine AIActionBossShot::Sequence(engine::Handle<GameMaster> gm) {
    if (auto* boss = dynamic_cast<EnemyAction*>(&character())) {
        co_await engine::NextFrame();
        co_await Approach(gm);

        FacingForTarget(&gm->player());
        charaAnim().ToExtra();
        co_await engine::Seconds(m_ActionWaitTime);

        boss->SetIsNoticeNow(true);
        // The bars are aimed once; a leader who moves during the notice is not followed.
        OnNoticeAiming(gm->player());
        co_await engine::Seconds(m_NoticeTime);

        OnShot();
        co_await engine::Seconds(m_ShotTime);
        boss->SetIsNoticeNow(false);
    }
    Rest();
}

engine::Routine AIActionBossShot::Approach(engine::Handle<GameMaster> gm) {
    CharaCore& self = character();
    // Heads for the leader's current place each frame, and stops in range or when the time is up.
    // The volley follows in both cases, even from out of range.
    for (float time = m_MoveTime; time > 0;) {
        const Vec3 way = gm->player().positionHit() - self.positionXY();
        if (glm::length(way) <= self.AttackRange())
            break;
        time -= engine::DeltaTime();
        Walk(*gm, way, self.DistancePerSecond() * engine::DeltaTime());
        co_await engine::NextFrame();
    }
}

void AIActionBossShot::OnNoticeAiming(const CharaCore& target) {
    SetAimingNotices(m_Source.shooter(character()).Position(), target.positionXY(), m_ShotNotices);
}

void AIActionBossShot::SetAimingNotices(Vec3 posShooter, Vec3 posTarget, const Fan& fan) const {
    // Bars point the way the boss faces, so their angle is measured from that side.
    const Vec3 way = (posTarget - posShooter) * character().Forward().x;
    // Facing left, a target 3 to the left and 3 below gives (-3, -3), turned by the facing into
    // (3, 3), so 45 degrees. Rotating the left-pointing forward by 45 degrees leads down to the
    // target again.
    float angle = std::atan2(way.y, way.x) * engine::RadToDeg;
    float step = 0;
    if (m_ShotSpreadNum > 1) {
        // Starts half the opening below the aim: 60 degrees and 3 bars around 0 give -30, 0 and
        // 30. A single bar keeps the aim itself, and the test above also spares the step a
        // division by zero.
        angle -= m_ShotAngle / 2;
        step = m_ShotAngle / static_cast<float>(m_ShotSpreadNum - 1);
    }

    for (int i = 0; i < m_ShotSpreadNum && std::cmp_less(i, fan.size()); ++i, angle += step) {
        fan[i]->GetObject().SetPosition(posShooter);
        fan[i]->GetObject().SetAngle(angle);
        fan[i]->Show(m_ShotAimLength);
    }
}

void AIActionBossShot::OnShot() {
    Fire(m_ShotNotices);
}

void AIActionBossShot::Fire(const Fan& fan) const {
    for (const auto& notice : fan)
        ShotFromNotice(*notice, m_ShotSpeed);
}

void AIActionBossShot::ShotFromNotice(AttackNotice& notice, float speed) const {
    if (m_ShotBase) {
        const engine::Object& bar = notice.GetObject();
        // The bar's rotation turns the facing vector, which undoes the mirroring in
        // SetAimingNotices, so the shot flies along the bar that was shown.
        Shoot(NewShot(*m_ShotBase), bar.Position(), bar.Rotation() * character().Forward(), speed, 0)
            .SetHitCount(HitAttacker::PiercingHitCount);
    }
    // Runs without a shot template too, so the bar disappears even when nothing is fired.
    notice.Hide();
}
