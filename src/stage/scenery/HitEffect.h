#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

/// A burst of particles that hides itself again.
class HitEffect : public engine::Component {
public:
    static constexpr float TimeShow = 1.0f;

    void Bind(engine::Fields& fields) override;
    engine::ParticleEmitter* effect() const { return m_Effect; }
    /// Showing it again does not put off the end of an earlier showing.
    void Show(engine::Vec2 xy, float time = TimeShow);

private:
    engine::Handle<engine::ParticleEmitter> m_Effect;
};

/// The ring that shows how far a skill reaches.
class RangeEffect : public HitEffect {
public:
    static constexpr engine::Color ColorAttack{1, 0.3f, 0.4f, 1};
    static constexpr engine::Color ColorCure{0, 0.8f, 0.6f, 1};
    static constexpr engine::Color ColorBuff = engine::White;

    void ShowRange(engine::Vec2 xy, float rangeScale, engine::Color color);
};
