/*
 * Converts points between the stage camera's flat picture and the bent one that the player sees.
 * ViewportToSrcUV and ViewportToDestUV hold the maths, in viewport coordinates, and the other
 * conversions wrap them in the camera's own. All of them use values that OnCreated copies from the
 * material, so a later change to the material does not reach them.
 */
#include "stage/scenery/PostEffectRoundHorizon.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using engine::Vec2;
using engine::Vec3;

namespace {

float ScreenAspect(const engine::Camera& camera) {
    return camera.Aspect() / camera.Overscan();
}

} // namespace

REGISTER_COMPONENT(PostEffectRoundHorizon);

void PostEffectRoundHorizon::Bind(engine::Fields& fields) {
    BIND(m_Material);
}

void PostEffectRoundHorizon::OnCreated() {
    // The first one created keeps the place, and another made while it stands does not take it
    // over.
    if (!s_Instance)
        s_Instance = this;
    m_Offset = m_Material.GetVector("_Offset");
    m_Scale = m_Material.GetFloat("_Scale");
    m_Weight = engine::Clamp01(m_Material.GetFloat("_Weight"));
    m_OriginY = m_Material.GetFloat("_OriginY");
    m_ScaleX = m_Material.GetFloat("_ScaleX");
}

Vec2 PostEffectRoundHorizon::ViewportToSrcUV(Vec2 viewport, float aspect) const {
    const Vec2 flat = (viewport - 0.5f) / m_Scale + m_Offset + 0.5f;
    const Vec2 ray((flat.x - 0.5f) * aspect, flat.y + m_OriginY);
    // Angle round the centre becomes x and distance from it becomes y. With `m_OriginY` 1, a ray
    // of (0.75, 1) is 1.25 long, so it reads from height 0.25, where a ray straight up to the same
    // height reads from 0.
    const Vec2 bent(std::atan2(ray.x, ray.y) / m_ScaleX * (m_OriginY + 1) / aspect + 0.5f,
                    glm::length(ray) - m_OriginY);
    return engine::Lerp(flat, bent, m_Weight);
}

Vec2 PostEffectRoundHorizon::ViewportToDestUV(Vec2 uv, float aspect) const {
    // With `m_ScaleX` 1, the row at `uv.y` 1 has radius `m_OriginY + 1` and keeps its length along
    // the arc. At full weight this undoes ViewportToSrcUV.
    const float angle = m_ScaleX * (uv.x - 0.5f) * aspect / (m_OriginY + 1);
    const float radius = uv.y + m_OriginY;
    const Vec2 bent = Vec2(radius * std::sin(angle) / aspect, radius * std::cos(angle) - m_OriginY - 0.5f) - m_Offset;
    return engine::Lerp(uv - 0.5f, bent, m_Weight) * m_Scale + 0.5f;
}

Vec3 PostEffectRoundHorizon::ScreenToWorldPoint(const engine::Camera& camera, Vec2 screen) const {
    // The camera knows only its flat picture, so the bend is undone before it is asked for the
    // world.
    const Vec2 source = ViewportToSrcUV(camera.ScreenToViewport({screen, 0}), ScreenAspect(camera));
    return {Vec2(camera.ViewportToWorld({source, 0})), 0};
}

Vec2 PostEffectRoundHorizon::WorldToScreenPoint(const engine::Camera& camera, Vec3 worldPosition) const {
    const Vec2 seen = ViewportToDestUV(camera.WorldToViewport(worldPosition), ScreenAspect(camera));
    return camera.ViewportToScreen({seen, 0});
}

Vec2 PostEffectRoundHorizon::FlatToSeen(const engine::Camera& camera, Vec2 flat) const {
    const Vec2 seen = ViewportToDestUV(camera.ScreenToViewport({flat, 0}), ScreenAspect(camera));
    return camera.ViewportToScreen({seen, 0});
}

Vec3 PostEffectRoundHorizon::WorldToScreenSpaceCameraPoint(Vec3 worldPosition, const engine::Camera& camera,
                                                           const engine::Camera& uiCamera,
                                                           const engine::Object& canvas) const {
    return {Vec2(canvas.WorldToLocal(uiCamera.ScreenToWorld({WorldToScreenPoint(camera, worldPosition), 0}))), 0};
}
