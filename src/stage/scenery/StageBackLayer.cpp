/*
 * Builds a strip of copies side by side under one layer object, then moves that object with the
 * camera and wraps the copies round to keep the view filled.
 */
#include "stage/scenery/StageBackLayer.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Fields.h"

using engine::Vec3;

REGISTER_COMPONENT(StageBackParts);

void StageBackParts::Bind(engine::Fields& fields) {
    BIND(layerWidth, valueScrollX, valueScrollY);
}

StageBackLayer::StageBackLayer(StageBackParts& bgPartsBase) : refBaseParts(&bgPartsBase) {
    engine::Object& base = bgPartsBase.GetObject();
    base.SetActive(false);
    m_Layer = &engine::Object::Create(base.Name() + "Layer", base.Parent());
    m_Layer->SetPosition(Vec3(0));
    for (int i = 0; i < CountParts; ++i) {
        engine::Object& copy = base.Clone(m_Layer);
        copy.SetName(base.Name() + std::to_string(i));
        // The copies start at -1, 0, 1 and 2 widths from the part.
        copy.SetPosition(base.Position() + Vec3(static_cast<float>(i - 1) * bgPartsBase.width(), 0, 0));
        copy.SetActive(true);
    }
    for (auto* renderer : m_Layer->GetAllInChildren<engine::TintedDrawable>(true))
        m_ColorCache.emplace_back(renderer, renderer->GetColor());
}

void StageBackLayer::Fade(float alpha) const {
    // Starts from the cached colours, so fades do not add up: 0.5 and then 1 gives back the full
    // colour.
    for (const auto& [renderer, color] : m_ColorCache)
        renderer->SetColor(color.WithAlpha(color.a * alpha));
}

void StageBackLayer::UpdateScroll(Vec3 posCamera) const {
    // At a rate of 0.25 and a camera at x 100, the layer stands at 75 and has slipped back 25 on
    // the screen.
    m_Layer->SetPosition({engine::Vec2(posCamera) * (1.0f - refBaseParts->scroll()), m_Layer->Position().z});
    const float width = refBaseParts->width();
    for (engine::Object* copy : m_Layer->Children()) {
        const float ahead = copy->Position().x - posCamera.x;
        // With a width of 10, a copy 21 behind the camera moves on by 40, to 19 ahead.
        if (std::abs(ahead) > CountScrollFlip * width)
            copy->SetPosition(copy->Position() - Vec3(std::copysign(CountParts * width, ahead), 0, 0));
    }
}
