/*
 * Gives its emitters one random colour, then plays the first. With an empty list or an unset first
 * entry, playing and stopping do nothing.
 */
#include "stage/scenery/FireworkEffect.h"

#include "app/XORandom.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FireworkEffect);

void FireworkEffect::Bind(engine::Fields& fields) {
    BIND(effects, m_Gradient);
}

void FireworkEffect::Play() {
    if (!First())
        return;
    const engine::Color color = PickColor();
    for (engine::ParticleEmitter* effect : effects) {
        if (effect)
            effect->SetColor(color);
    }
    First()->Play();
}

void FireworkEffect::Stop() {
    if (First())
        First()->Stop();
}

engine::Color FireworkEffect::PickColor() const {
    if (!m_Gradient.empty())
        return engine::Evaluate(m_Gradient, XORandom::RandRange(0.0f, 1.0f));
    // Each channel is drawn apart from the upper half, such as 0.6, 0.9, 0.5.
    const auto channel = [] { return XORandom::RandRange(0.5f, 1.0f); };
    return {channel(), channel(), channel(), 1};
}
