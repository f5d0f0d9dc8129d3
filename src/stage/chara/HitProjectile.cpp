/*
 * Fires a projectile: it stores the attack's values, sets the body moving from the start point and
 * starts the clock that ends its life.
 */
#include "stage/chara/HitProjectile.h"

#include "app/XORandom.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

using engine::Vec2;
using engine::Vec3;

namespace {

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * engine::RadToDeg;
}

} // namespace

void HitProjectile::Bind(engine::Fields& fields) {
    HitAttacker::Bind(fields);
    BIND_OPTIONAL(m_PhysRigid2D, m_ShotImage);
    BIND(m_LifeTime);
}

void HitProjectile::Shot(CharaCore& chara, int attack, float criticalRate, Vec2 startXY, Vec2 vec, float speed,
                         float spreadAngle) {
    SetAttack(chara, attack, criticalRate, 1);
    m_ShotSpeed = speed;
    const float spread = XORandom::RandRange(-spreadAngle, spreadAngle);
    const Vec2 direction = engine::Normalized(engine::FromEuler({0, 0, spread}) * Vec3(vec, 0));

    engine::Object& object = GetObject();
    object.SetPosition({startXY, object.Position().z});
    // A kinematic body is not moved by impulses, so it gets a velocity and flies straight; any
    // other body is thrown, and its whole object is turned.
    if (m_PhysRigid2D && m_PhysRigid2D->IsKinematic()) {
        m_ShootVector = direction;
        m_PhysRigid2D->SetVelocity(direction * speed);
        // For a direction of (1, 0) the picture, which points left, is turned half round.
        if (m_ShotImage)
            m_ShotImage->SetLocalAngle(AngleOf(-direction));
    } else if (m_PhysRigid2D) {
        object.SetAngle(AngleOf(vec));
        m_PhysRigid2D->AddImpulse(direction * speed);
    }

    OnShot();
    engine::tween::Delay(this, m_LifeTime, [this] { OnEndLifeTime(); });
}
