#pragma once

#include "engine/render/ParticleEmitter.h"

/// A burst of particles in a new colour each time. The first emitter holds the others, and so plays them.
class FireworkEffect : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;

    /// Takes the colour from anywhere on the gradient, or without one any light colour.
    void Play();
    void Stop();

private:
    engine::ParticleEmitter* First() const { return effects.empty() ? nullptr : effects.front().Get(); }
    engine::Color PickColor() const;

    std::vector<engine::Handle<engine::ParticleEmitter>> effects;
    engine::Gradient m_Gradient;
};
