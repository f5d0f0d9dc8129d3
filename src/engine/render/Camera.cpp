/*
 * Keeps the list of enabled cameras and converts between world, viewport, screen and clip space.
 * `HalfExtent` holds the difference between the two kinds of lens for the point conversions, while
 * `Projection` builds the matching matrix for drawing. Both sides must agree, or picked points
 * drift away from the picture.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float NearestInPerspective = 0.1f;

std::vector<Handle<Camera>> s_Active;

} // namespace

REGISTER_COMPONENT(Camera);

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (const Handle<Camera>& camera : s_Active)
        if (camera)
            cameras.push_back(&*camera);
    // Cameras of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::Order);
    return cameras;
}

Camera* Camera::Showing(Layer layer) {
    Camera* last = nullptr;
    for (Camera* camera : All())
        if (camera->m_Layers.Has(layer))
            last = camera;
    return last;
}

void Camera::Bind(Fields& fields) {
    fields.Bind("size", m_Size);
    fields.Bind("fieldOfView", m_FieldOfView);
    fields.Bind("overscan", m_Overscan);
    fields.Bind("near", m_Near);
    fields.Bind("far", m_Far);
    fields.Bind("layers", m_Layers);
    fields.Bind("order", m_Order);
    fields.Bind("background", m_Background);
    fields.Bind("alpha", m_Alpha);
    fields.Bind("depthTest", m_TestsDepth);
    fields.Bind("depthBias", m_DepthBias);
    fields.Bind("viewport", m_Viewport);
    fields.Bind("crop", m_Crop);
    fields.Bind("cropArch", m_CropArch);
    fields.Bind("cropRim", m_CropRim);
}

void Camera::OnEnabled() {
    s_Active.push_back(this);
}

// Handles whose camera has gone are cleared out on the same pass.
void Camera::OnDisabled() {
    std::erase_if(s_Active, [this](const Handle<Camera>& camera) { return !camera || &*camera == this; });
}

float Camera::Aspect() const {
    const Vec2 pixels = screen::Size() * m_Viewport.Size();
    return m_Overscan * pixels.x / pixels.y;
}

// The field of view is vertical: 90 degrees at distance 10 gives a half height of 10. Without one
// the distance does not matter. The width follows from the aspect, so overscan widens the view and
// leaves its height.
Vec2 Camera::HalfExtent(float distance) const {
    return Vec2(Aspect(), 1) * (m_FieldOfView ? distance * std::tan(*m_FieldOfView * DegToRad / 2) : m_Size);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = View() * Vec4(world, 1);
    return {Vec2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

// Undoes `WorldToViewport`: 0 to 1 becomes -1 to 1, is scaled to the extent at that distance, then
// turned and moved with the object. Scale is left out, as in `View`.
Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    const Vec3 seen{(Vec2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z};
    return GetObject().Position() + GetObject().Rotation() * seen;
}

Vec3 Camera::ViewportToScreen(Vec3 viewport) const {
    return {(m_Viewport.Min() + Vec2(viewport) * m_Viewport.Size()) * screen::Size(), viewport.z};
}

Vec3 Camera::ScreenToViewport(Vec3 point) const {
    return {(Vec2(point) / screen::Size() - m_Viewport.Min()) / m_Viewport.Size(), point.z};
}

// Joins the points at distances 0 and 1. In perspective the extent at 0 is nothing, so every ray
// starts at the camera; in orthographic view the origins spread out and the rays are parallel.
Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, 0});
    return {origin, Normalized(ScreenToWorld({point, 1}) - origin)};
}

Mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetObject().Rotation())), -GetObject().Position());
}

// A perspective lens needs a near plane in front of the eye, so the default of -1000 is raised to
// 0.1. An orthographic one takes it as it is and sees behind the camera too.
Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtent(0);
    const Mat4 lens = m_FieldOfView ? glm::perspectiveLH_NO(*m_FieldOfView * DegToRad, Aspect(),
                                                            std::max(m_Near, NearestInPerspective), m_Far)
                                    : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
    // Fits the view into its part of the screen. A viewport from 0.5 to 1 in x has its centre at
    // 0.75, so it is halved and moved by 0.5, covering clip x from 0 to 1.
    const Mat4 centred = glm::translate(Mat4(1), Vec3(m_Viewport.Center() * 2.f - 1.f, 0));
    return glm::scale(centred, Vec3(m_Viewport.Size(), 1)) * lens;
}

} // namespace engine
