#pragma once

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"
#include "ui/panels/MoveEffector.h"

/// Flies a particle emitter, and its trail if it has one, along a curve, on game time.
class ParticleMoveEffector : public MoveEffector<ParticleMoveEffector> {
public:
    void Bind(engine::Fields& fields) override;

    engine::ParticleEmitter* effParticle() const { return m_EffParticle; }
    engine::Trail* trailRenderer() const { return m_TrailRenderer; }

    ParticleMoveEffector& Show(engine::Vec3 posFrom, engine::Vec3 posTo, float time, engine::Callback<> onClose = {});

private:
    engine::Handle<engine::ParticleEmitter> m_EffParticle;
    engine::Handle<engine::Trail> m_TrailRenderer;
    float m_TrailStartWidth = 1;
};
