#pragma once

#include "stage/ai/AIActionSkill.h"
#include "stage/ai/ShotSource.h"

class MagicShot;

/// A skill whose hits are volleys: one shot at each target. They are never critical, and neither drain nor charge.
class AIActionShooterSkill : public AIActionSkill {
public:
    static constexpr float ShotSpeed = 5.0f;
    static constexpr float TimeShootComboInterval = 0.1f;

    void Bind(engine::Fields& fields) override;

protected:
    void OnAttack(GuardAction& guard, const DBMSkill& skill, Targets targets) override;

private:
    void OnShot(const EnemyAction& target, int attack) const;

    engine::Handle<MagicShot> m_MagicShotBase;
    ShotSource m_Source;
};

/// A shooter's skill that also draws the bow.
class AIActionArcherSkill : public AIActionShooterSkill {
public:
    static constexpr engine::AnimatorId TriggerChargeShot = engine::ToAnimatorId("ToChargeShot");

    void Bind(engine::Fields& fields) override;

protected:
    void OnAttack(GuardAction& guard, const DBMSkill& skill, Targets targets) override;

private:
    engine::Handle<GenericAnimation> m_BowAnimation;
};
