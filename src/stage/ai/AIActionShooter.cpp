/*
 * Creates projectiles and fires them for the attacks built on this class. NewShot makes the
 * projectile from a base shot, and Shoot arms it and launches it with the attack value and
 * critical rate read at that moment.
 */
#include "stage/ai/AIActionShooter.h"

#include "stage/chara/MagicShot.h"

void AIActionShooter::Bind(engine::Fields& fields) {
    AIActionAttack::Bind(fields);
    m_Source.Bind(fields);
}

MagicShot& AIActionShooter::NewShot(const MagicShot& shotBase) const {
    return HitProjectile::CreateProjectile(shotBase, character().GetObject().Parent());
}

MagicShot& AIActionShooter::Shoot(MagicShot& shot, engine::Vec2 start, engine::Vec2 direction, float speed,
                                  float spread) const {
    CharaCore& self = character();
    shot.SetIsAttackNow(true);
    shot.Shot(self, self.AttackVal(), self.CriticalRate(), start, direction, speed, spread);
    return shot;
}
