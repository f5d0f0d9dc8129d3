/*
 * Passes the hole's centre, size and time to the shader, following the target if there is one.
 */
#include "stage/scenery/HoleEffect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(HoleEffect);

void HoleEffect::Bind(engine::Fields& fields) {
    CustomImageEffect::Bind(fields);
    BIND(m_Center, m_Size, m_Time);
    BIND_OPTIONAL(refTarget);
}

void HoleEffect::UpdateMaterial() {
    // Without a showing camera or a target, the last centre stays in use.
    if (const auto* camera = engine::Camera::Showing({}); camera && refTarget)
        m_Center = camera->WorldToViewport(refTarget->Position());
    material().SetVector("_Center", {m_Center, 0, 0});
    material().SetFloat("_Size", m_Size);
    material().SetFloat("_AnimTime", m_Time);
}
