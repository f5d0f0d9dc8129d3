#pragma once

#include "stage/chara/HitProjectile.h"

namespace engine {
class ParticleEmitter;
class Trail;
} // namespace engine

/// A coin, arrow or bolt with a trail and effects. At its last hit it stops and bursts, and waits out its time unseen.
class MagicShot : public HitProjectile {
public:
    void Bind(engine::Fields& fields) override;
    void OnHit() override;

protected:
    void OnStart() override;
    void OnShot() override;

private:
    engine::Handle<engine::ParticleEmitter> m_Effect;
    engine::Handle<engine::ParticleEmitter> m_EffectHit;
    engine::Handle<engine::Trail> m_TrailRenderer;
    float m_TrailStartWidth = 1;
};
