#pragma once

#include "stage/chara/HitAttacker.h"

namespace engine {
class Body2D;
}

/// An attacker that flies, straight or in an arc as its body has it, and goes away when its time is up. Its picture
/// points left.
class HitProjectile : public HitAttacker {
public:
    static constexpr float ShotSpeedDefault = 1.0f;
    static constexpr float LifeTimeDefault = 5.0f;

    /// A copy of the template that is switched off and not yet fired.
    template <std::derived_from<HitProjectile> T>
    static T& CreateProjectile(const T& projectileBase, engine::Object* parent) {
        T& projectile = engine::Clone(projectileBase, parent);
        projectile.GetObject().SetLocalScale(engine::Vec3(1));
        projectile.GetObject().SetActive(true);
        return projectile;
    }

    void Bind(engine::Fields& fields) override;

    /// Fires it along `vec`, turned by up to `spreadAngle` degrees either way. The caller switches it on.
    void Shot(CharaCore& chara, int attack, float criticalRate, engine::Vec2 startXY, engine::Vec2 vec, float speed,
              float spreadAngle);

    engine::Body2D* physRigid2D() const { return m_PhysRigid2D; }
    engine::Object* shotImage() const { return m_ShotImage; }
    float ShotSpeed() const { return m_ShotSpeed; }
    float Lifetime() const { return m_LifeTime; }
    engine::Vec2 ShootVector() const { return m_ShootVector; }

protected:
    HitProjectile() = default;
    void OnFirstActive() final { OnStart(); }
    virtual void OnStart() {}
    virtual void OnShot() {}
    virtual void OnEndLifeTime() { GetObject().Destroy(); }

private:
    engine::Handle<engine::Body2D> m_PhysRigid2D;
    float m_ShotSpeed = ShotSpeedDefault;
    float m_LifeTime = LifeTimeDefault;
    engine::Handle<engine::Object> m_ShotImage;
    engine::Vec2 m_ShootVector{0};
};
