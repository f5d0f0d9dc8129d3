#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
}

/// Bends the stage camera's picture round a centre below the screen, and converts points through the same bend. It
/// sits on that camera.
class PostEffectRoundHorizon : public engine::ImageEffect {
public:
    static bool ExistInstance() { return s_Instance; }
    /// Throws when there is none.
    static PostEffectRoundHorizon& Instance() { return *s_Instance; }

    void Bind(engine::Fields& fields) override;
    const engine::Material* PrepareEffect() override { return &m_Material; }

    /// The point of the world that the player sees there, with z 0.
    engine::Vec3 ScreenToWorldPoint(const engine::Camera& camera, engine::Vec2 screen) const;
    /// Where on the screen the player sees that point of the world.
    engine::Vec2 WorldToScreenPoint(const engine::Camera& camera, engine::Vec3 worldPosition) const;
    /// Where on the screen the player sees what the camera paints at that point of its flat picture.
    engine::Vec2 FlatToSeen(const engine::Camera& camera, engine::Vec2 flat) const;
    /// The point of the canvas at which the player sees that point of the world, with z 0.
    engine::Vec3 WorldToScreenSpaceCameraPoint(engine::Vec3 worldPosition, const engine::Camera& camera,
                                               const engine::Camera& uiCamera, const engine::Object& canvas) const;
    /// From the bent picture to the flat one, and back; `aspect` is the width over the height.
    engine::Vec2 ViewportToSrcUV(engine::Vec2 viewport, float aspect) const;
    engine::Vec2 ViewportToDestUV(engine::Vec2 uv, float aspect) const;

protected:
    void OnCreated() override;

private:
    static inline engine::Handle<PostEffectRoundHorizon> s_Instance;

    engine::Material m_Material{"RoundHorizon"};
    engine::Vec2 m_Offset{0};
    float m_Scale = 1;
    float m_Weight = 1;
    float m_OriginY = 1;
    float m_ScaleX = 1;
};
