/*
 * Plays the swing while a routine alongside it opens and closes the hit window by the motion's
 * clock. Both can finish first, so the routine checks IsAttackNow before it touches the weapon or
 * the telegraph.
 */
#include "stage/ai/AIActionBossAttack.h"

#include "engine/scene/Fields.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/HitAttacker.h"

REGISTER_COMPONENT(AIActionBossAttack);

bool AIActionBossAttack::OnAttack(GameMaster&, engine::Vec3) {
    HitAttacker* attacker = hitAttacker();
    auto* boss = dynamic_cast<EnemyAction*>(&character());
    if (!attacker || !boss)
        return false;

    boss->SetIsNoticeNow(true);
    attacker->Prepare(*boss, ExtendHit() + 1);
    StartRoutine(Swing(boss));
    return true;
}

engine::Routine AIActionBossAttack::Swing(EnemyAction* boss) {
    const auto endHit = [this, boss] {
        SetArmed(false);
        boss->SetIsNoticeNow(false);
    };
    PlayAttack(actionClip(), {this, endHit});
    co_await engine::NextFrame();

    co_await MotionReaches(HitStartTime());
    co_await engine::NextFrame();
    // If the motion has already ended, endHit has run, and arming here would leave the weapon live
    // with nothing to disarm it.
    SetArmed(IsAttackNow());

    co_await MotionReaches(HitEndTime());
    if (IsAttackNow())
        endHit();
}

engine::Wait AIActionBossAttack::MotionReaches(float seconds) const {
    // A swing that has ended must not wait on, and then cut short the telegraph of the boss's next action.
    return engine::Until([this, seconds] { return !IsAttackNow() || charaAnim().timeAnimationNow() >= seconds; });
}
