/*
 * Turns each strike of a skill combo into a volley of projectiles. OnAttack hands StartCombo a
 * callback that owns the target list, and OnShot launches one shot for each target that still
 * exists. The archer variant sets off its bow animation first.
 */
#include "stage/ai/AIActionShooterSkill.h"

#include "engine/scene/Fields.h"
#include "stage/chara/EnemyAction.h"
#include "stage/chara/GuardAction.h"
#include "stage/chara/MagicShot.h"

REGISTER_COMPONENT(AIActionShooterSkill);
REGISTER_COMPONENT(AIActionArcherSkill);

void AIActionShooterSkill::Bind(engine::Fields& fields) {
    AIActionSkill::Bind(fields);
    BIND_OPTIONAL(m_MagicShotBase);
    m_Source.Bind(fields);
}

void AIActionShooterSkill::OnAttack(GuardAction&, const DBMSkill& skill, Targets targets) {
    // The list is moved into the callback because the strikes run after OnAttack has returned.
    // Three hits on two lasting targets make six shots, the volleys 0.1 seconds apart.
    StartCombo(skill, TimeShootComboInterval, [this, targets = std::move(targets)](int attack) {
        for (const EnemyAction* target : targets) {
            if (target && m_MagicShotBase)
                OnShot(*target, attack);
        }
    });
}

void AIActionShooterSkill::OnShot(const EnemyAction& target, int attack) const {
    CharaCore& self = character();
    const engine::Vec3 muzzle = m_Source.Muzzle(self);
    MagicShot& shot = HitProjectile::CreateProjectile(*m_MagicShotBase, self.GetObject().Parent());
    shot.SetIsAttackNow(true);
    shot.SetIsUseDrain(false);
    // The zero after the attack value is the critical rate.
    shot.Shot(self, attack, 0, muzzle, target.positionHit() - muzzle, ShotSpeed, 0);
}

void AIActionArcherSkill::Bind(engine::Fields& fields) {
    AIActionShooterSkill::Bind(fields);
    BIND_OPTIONAL(m_BowAnimation);
}

void AIActionArcherSkill::OnAttack(GuardAction& guard, const DBMSkill& skill, Targets targets) {
    DrawBow(m_BowAnimation, guard, TriggerChargeShot);
    AIActionShooterSkill::OnAttack(guard, skill, std::move(targets));
}
