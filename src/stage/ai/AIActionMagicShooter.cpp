/*
 * Starts the attack motion and, m_ShotTime seconds later, fires one shot from the muzzle. The
 * archer sets off its bow animation first and then follows the same path. OnAttack and OnShot
 * share targetEnemy, which the end of the motion clears.
 */
#include "stage/ai/AIActionMagicShooter.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "stage/chara/MagicShot.h"

REGISTER_COMPONENT(AIActionMagicShooter);
REGISTER_COMPONENT(AIActionArcher);

void AIActionMagicShooter::Bind(engine::Fields& fields) {
    AIActionShooter::Bind(fields);
    BIND_OPTIONAL(m_MagicShotBase);
    BIND(m_ShotTime);
}

bool AIActionMagicShooter::OnAttack(GameMaster&, engine::Vec3 direction) {
    PlayAttack(actionClip(), {this, [this] { targetEnemy = nullptr; }});
    // The shot is only made when it flies, so a shooter that dies meanwhile leaves nothing behind.
    engine::tween::Delay(this, m_ShotTime, [this, direction] { OnShot(direction); });
    return true;
}

void AIActionMagicShooter::OnShot(engine::Vec3 direction) const {
    if (!m_MagicShotBase)
        return;
    const engine::Vec3 muzzle = m_Source.Muzzle(character());
    // A target that still exists is aimed at where it is now. If it is gone, or the motion ended
    // first, the direction from the start of the attack is used.
    Shoot(NewShot(*m_MagicShotBase), muzzle, targetEnemy ? targetEnemy->positionHit() - muzzle : direction, ShotSpeed,
          0);
}

void AIActionArcher::Bind(engine::Fields& fields) {
    AIActionMagicShooter::Bind(fields);
    BIND_OPTIONAL(m_BowAnimation);
}

bool AIActionArcher::OnAttack(GameMaster& gm, engine::Vec3 direction) {
    DrawBow(m_BowAnimation, character(), TriggerShot);
    return AIActionMagicShooter::OnAttack(gm, direction);
}
