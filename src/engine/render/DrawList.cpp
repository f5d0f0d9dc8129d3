/*
 * Turns a camera's sprites and meshes into clip-space vertices and feeds them to the batcher.
 * `Reset` comes first and fixes the camera's matrices, `Begin` sets the transform and material of
 * what follows, the `Add` methods gather geometry, and `Finish` hands over the batches. Geometry
 * waits in `m_Vertices` and `m_Indices` until the state changes, so each change has to flush
 * before it touches `m_State`.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace engine {
namespace {

std::uint32_t Pack(float r, float g, float b, float a) {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

} // namespace

// Keeps a pointer to the camera, which must live as long as the list is being filled.
void DrawList::Reset(const Camera& camera) {
    m_Camera = &camera;
    m_CameraAxes = glm::mat3_cast(camera.GetObject().Rotation());
    m_CameraPosition = camera.GetObject().Position();
    m_WorldToClip = camera.Projection() * camera.View();
    m_Opacity = 1;
    m_Vertices.clear();
    m_Indices.clear();
    m_Batcher.Clear();
    m_ClipPlanes.clear();
    m_ClipStarts.clear();
    PushCrop();
}

// Uses the camera's axes in place of the object's rotation, so the object faces the view. Its
// local angle still turns it within that plane.
Mat4 DrawList::FacingCamera(const Object& object) const {
    Mat4 facing(m_CameraAxes);
    facing[3] = Vec4(object.Position(), 1);
    return glm::scale(glm::rotate(facing, object.LocalAngle() * DegToRad, {0, 0, 1}), object.Scale());
}

// An upright sprite would otherwise sink into the tile it stands on. Sliding it along the line of sight changes its
// depth but not its picture. A level one needs only enough to win against the face it lies on.
Mat4 DrawList::PulledTowardsCamera(const Mat4& localToWorld) const {
    // The cross product is the normal of the sprite's plane; a y near 1 or -1 means it lies flat,
    // within about 2.6 degrees.
    const bool level = std::abs(Normalized(glm::cross(Vec3(localToWorld[0]), Vec3(localToWorld[1]))).y) > 0.999f;
    const float bias = m_Camera->DepthBias() * (level ? 0.05f : 1);
    if (m_Camera->IsOrthographic())
        return glm::translate(Mat4(1), -m_CameraAxes[2] * bias) * localToWorld;
    // Shrinks the sprite towards the eye, which keeps its outline on screen. At distance 10 a bias
    // of 0.25 gives a share of 0.025 and a new distance of 9.75. The lower limit on the distance
    // keeps the share under one half, so a close sprite never reaches the eye.
    const float share = bias / std::max(glm::distance(Vec3(localToWorld[3]), m_CameraPosition), 2 * bias + 1e-3f);
    return glm::scale(glm::translate(Mat4(1), m_CameraPosition * share), Vec3(1 - share)) * localToWorld;
}

void DrawList::Begin(const Mat4& localToWorld, const Material& material, bool solid) {
    Flush();
    const bool testsDepth = m_Camera->TestsDepth();
    m_LocalToClip = m_WorldToClip * (testsDepth && !solid ? PulledTowardsCamera(localToWorld) : localToWorld);
    m_State.writesDepth = testsDepth && solid;
    const auto look = material.GetShader().look;
    m_Look = look ? look(material) : Look();
    // A `look` is worked into the vertices by `Convert`, so such materials stay out of the state
    // and can share a batch.
    m_State.material = look ? std::nullopt : std::optional(material);
}

void DrawList::BeginScreen(const Material& material) {
    Begin(Mat4(1), material);
    // Replaces the transform that `Begin` has set: 0 to 1 now spans the whole screen, and any z
    // lands just inside the near plane.
    m_LocalToClip = glm::scale(glm::translate(Mat4(1), {-1, -1, -0.999f}), {2, 2, 0});
}

Vec2 DrawList::ToPixels(Vec3 local) const {
    const Vec4 clip = m_LocalToClip * Vec4(local, 1);
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * screen::Size();
}

void DrawList::AddQuad(const Texture& texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    Use(texture);
    PutQuad(min, max, uvMin, uvMax, color);
}

void DrawList::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
    Use(texture);
    Put(corners, QuadIndices);
}

void DrawList::AddTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    Use(texture);
    Put(vertices, indices);
}

void DrawList::PutQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    // Top left, top right, bottom left, bottom right: `QuadIndices` relies on this order, also for
    // corners that a caller passes in.
    const Vertex corners[] = {{{min.x, max.y, 0}, {uvMin.x, uvMax.y}, color},
                              {{max, 0}, uvMax, color},
                              {{min, 0}, uvMin, color},
                              {{max.x, min.y, 0}, {uvMax.x, uvMin.y}, color}};
    Put(corners, QuadIndices);
}

// Colours are multiplied by alpha here, so red at alpha 0.5 is stored as 0.5. An outline without
// alpha becomes 0, since the batcher takes any other value for an effect.
BatchVertex DrawList::Convert(const Vertex& vertex) const {
    const float alpha = Clamp01(vertex.color.a * m_Opacity);
    const Vec3 rgb = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) * m_Look.tint * alpha;
    const Vec3 glow = m_Look.glow * alpha;
    const Vec4& outline = m_Look.outline;
    // With premultiplied blending, a colour that covers nothing is simply added.
    return {m_LocalToClip * Vec4(vertex.position, 1), vertex.uv, Pack(rgb.r, rgb.g, rgb.b, m_Look.additive ? 0 : alpha),
            Pack(glow.r, glow.g, glow.b, m_Look.grey),
            outline.a > 0 ? Pack(outline.r, outline.g, outline.b, outline.a) : 0};
}

void DrawList::Use(const Texture& texture, bool opaque) {
    if (texture == m_State.texture && opaque == m_State.opaque)
        return;
    Flush();
    m_State.texture = texture;
    m_State.opaque = opaque;
}

// Everything gathered goes in as one piece with one box, so widely spread geometry under one state
// overlaps more and batches less.
void DrawList::Flush() {
    if (!m_Indices.empty())
        m_Batcher.Add(m_State, m_Vertices, m_Indices);
    m_Vertices.clear();
    m_Indices.clear();
}

const Batcher& DrawList::Finish() {
    Flush();
    return m_Batcher;
}

} // namespace engine
