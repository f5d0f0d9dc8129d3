/*
 * Plays the trail and effects of a shot through the projectile's hooks, and ends its flight once
 * no hits are left.
 */
#include "stage/chara/MagicShot.h"

#include "engine/physics/Body2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(MagicShot);

void MagicShot::Bind(engine::Fields& fields) {
    HitProjectile::Bind(fields);
    BIND_OPTIONAL(m_Effect, m_EffectHit, m_TrailRenderer);
    BIND(m_TrailStartWidth);
}

void MagicShot::OnStart() {
    if (m_EffectHit)
        m_EffectHit->Stop();
}

void MagicShot::OnShot() {
    if (m_Effect)
        m_Effect->Play();
    if (m_TrailRenderer) {
        m_TrailRenderer->Reset();
        m_TrailRenderer->SetWidth(m_TrailStartWidth);
    }
}

void MagicShot::OnHit() {
    HitProjectile::OnHit();
    // A shot with 2 hits flies on through the first body with 1 left, and stops at the second.
    if (HitCount() > 0)
        return;

    if (shotImage())
        shotImage()->SetActive(false);
    if (m_Effect)
        m_Effect->Stop();
    if (m_EffectHit)
        m_EffectHit->Play();
    // The object stays until its time is up, so it must stop hurting here.
    SetIsAttackNow(false);
    if (physRigid2D())
        physRigid2D()->SetVelocity(engine::Vec2(0));
}
