/*
 * Plays the emitter for the middle part of one tween: take-off, flight to the target, then landing
 * with the caller's callback.
 */
#include "ui/panels/ParticleMoveEffector.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ParticleMoveEffector);

void ParticleMoveEffector::Bind(engine::Fields& fields) {
    BIND(m_EffParticle, m_TrailStartWidth);
    BIND_OPTIONAL(m_TrailRenderer);
}

ParticleMoveEffector& ParticleMoveEffector::Show(engine::Vec3 posFrom, engine::Vec3 posTo, float time,
                                                 engine::Callback<> onClose) {
    const engine::Tween flight = TakeOff(posFrom);
    // Emission stays off until the tween reaches the callback after take-off, and the trail width
    // is reset for each flight.
    m_EffParticle->Stop();
    if (m_TrailRenderer)
        m_TrailRenderer->SetWidth(m_TrailStartWidth);
    flight.AppendCallback([this] { m_EffParticle->Play(); }).Append(FlickTo(posTo, time)).OnComplete([this, onClose] {
        m_EffParticle->Stop();
        Land(onClose);
    });
    return *this;
}
