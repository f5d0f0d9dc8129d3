#pragma once

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {

/// Draws its layers as seen from its object, looking along the object's z with y up. Cameras draw by rising order,
/// each over the last. Screen points are pixels of the picture and viewport points run from 0 to 1, both from the
/// bottom left; the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    /// The active cameras, in drawing order.
    static std::vector<Camera*> All();
    /// The last active camera to draw a layer, if any.
    static Camera* Showing(Layer layer);

    void Bind(Fields& fields) override;

    bool IsOrthographic() const { return !m_FieldOfView; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return m_Size; }
    void SetOrthographicSize(float size) { m_Size = size; }
    /// The vertical angle in degrees; none makes the camera orthographic.
    std::optional<float> FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(std::optional<float> degrees) { m_FieldOfView = degrees; }
    /// Width over height of what it sees.
    float Aspect() const;
    /// How many times wider than its viewport it sees. That leaves an image effect something to bend in from the sides.
    float Overscan() const { return m_Overscan; }

    LayerMask Layers() const { return m_Layers; }
    void SetLayers(LayerMask layers) { m_Layers = layers; }
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }
    /// Painted behind what it sees; transparent at first.
    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }
    /// Fades its whole picture as one.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    bool TestsDepth() const { return m_TestsDepth; }
    /// How much nearer than they are upright sprites count in the depth test.
    float DepthBias() const { return m_DepthBias; }

    /// The part of the screen, as fractions, that its view is fitted into.
    Rect Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { m_Viewport = viewport; }
    /// The part of the screen that it may paint; this cuts the picture without moving it.
    Rect Crop() const { return m_Crop; }
    void SetCrop(const Rect& crop) { m_Crop = crop; }
    /// How far the top edge of the crop drops at the sides, in screen heights.
    float CropArch() const { return m_CropArch; }
    /// The colour of a line along that edge; transparent at first.
    Color CropRim() const { return m_CropRim; }

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ViewportToScreen(Vec3 viewport) const;
    Vec3 ScreenToViewport(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
    Ray ScreenPointToRay(Vec2 screen) const;

    /// From the world to the camera's own space, ignoring its scale.
    Mat4 View() const;
    /// From there to the clip space of the whole screen.
    Mat4 Projection() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Half the width and height of what it sees at a distance.
    Vec2 HalfExtent(float distance) const;

    float m_Size = 5;
    std::optional<float> m_FieldOfView;
    float m_Overscan = 1;
    float m_Near = -1000;
    float m_Far = 1000;
    LayerMask m_Layers;
    int m_Order = 0;
    Color m_Background = Clear;
    float m_Alpha = 1;
    bool m_TestsDepth = false;
    float m_DepthBias = 0.25f;
    Rect m_Viewport{0, 0, 1, 1};
    Rect m_Crop{0, 0, 1, 1};
    float m_CropArch = 0;
    Color m_CropRim = Clear;
};

} // namespace engine
