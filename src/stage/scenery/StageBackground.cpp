/*
 * Turns each bound part into a scrolling layer once, on creation, and passes every fade and scroll
 * on to all the layers.
 */
#include "stage/scenery/StageBackground.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(StageBackground);

void StageBackground::Bind(engine::Fields& fields) {
    BIND(backParts);
}

void StageBackground::OnCreated() {
    for (const auto& part : backParts)
        backLayers.emplace_back(*part);
}

void StageBackground::SetAlpha(float alpha) {
    m_Alpha = engine::Clamp01(alpha);
    for (const StageBackLayer& layer : backLayers)
        layer.Fade(m_Alpha);
}

void StageBackground::UpdateScroll() const {
    // With no camera showing this object's layer, the strips stay where they are.
    if (const engine::Camera* camera = engine::Camera::Showing(GetObject().GetLayer())) {
        for (const StageBackLayer& layer : backLayers)
            layer.UpdateScroll(camera->GetObject().Position());
    }
}
