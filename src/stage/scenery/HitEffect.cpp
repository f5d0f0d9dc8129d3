/*
 * Moves a burst to a place at its own depth, plays it and switches the object off after a delay.
 */
#include "stage/scenery/HitEffect.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(HitEffect);
REGISTER_COMPONENT(RangeEffect);

void HitEffect::Bind(engine::Fields& fields) {
    BIND(m_Effect);
}

void HitEffect::Show(engine::Vec2 xy, float time) {
    GetObject().SetPosition({xy, GetObject().Position().z});
    GetObject().SetActive(true);
    m_Effect->Play();
    engine::tween::Delay(this, time, [this] { GetObject().SetActive(false); });
}

void RangeEffect::ShowRange(engine::Vec2 xy, float rangeScale, engine::Color color) {
    // The reach goes into x alone; y and z keep the values that the shape has.
    const engine::Vec3 scale = effect()->ShapeScale();
    effect()->SetShapeScale({rangeScale, scale.y, scale.z});
    effect()->SetColor(color);
    Show(xy);
}
