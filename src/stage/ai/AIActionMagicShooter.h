#pragma once

#include "stage/ai/AIActionShooter.h"

/// Fires one shot at the target, part of the way through its motion.
class AIActionMagicShooter : public AIActionShooter {
public:
    static constexpr float ShotSpeed = 5.0f;

    void Bind(engine::Fields& fields) override;

protected:
    bool OnAttack(GameMaster& gm, engine::Vec3 direction) override;

private:
    void OnShot(engine::Vec3 direction) const;

    engine::Handle<MagicShot> m_MagicShotBase;
    float m_ShotTime = 0.6f;
};

/// A shooter that also draws its bow.
class AIActionArcher : public AIActionMagicShooter {
public:
    static constexpr engine::AnimatorId TriggerShot = engine::ToAnimatorId("ToShot");

    void Bind(engine::Fields& fields) override;

protected:
    bool OnAttack(GameMaster& gm, engine::Vec3 direction) override;

private:
    engine::Handle<GenericAnimation> m_BowAnimation;
};
