#pragma once

#include "engine/core/Math.h"
#include "engine/render/Batcher.h"
#include "engine/render/Shader.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Object;
class Sprite;

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

/// What one call added to a traced list, as it shows after clipping: triangles in screen pixels, y up, three corners
/// each, with their texture coordinates. Its owner is the object whose drawing added it.
struct TracedShape {
    const Object* owner = nullptr;
    Texture texture;
    std::vector<Vec2> corners, uvs;
    /// The greatest alpha of its corners.
    float alpha = 0;
    Rect box;
};

/// Collects what one camera sees, in painting order. Call `Begin` for each thing, then add its shapes in its own
/// space. Shapes are clipped and culled here and batched by texture, so callers need not care about either.
class DrawList {
public:
    /// Starts afresh for one frame of `camera`.
    void Reset(const Camera& camera);
    const Camera& GetCamera() const { return *m_Camera; }
    /// The camera's right, up and forward in the world.
    const glm::mat3& CameraAxes() const { return m_CameraAxes; }
    /// How far in front of the camera a point is, but for a constant.
    float DepthOf(Vec3 world) const { return glm::dot(world, m_CameraAxes[2]); }
    /// The object's place, scale and own z angle, turned to face the camera.
    Mat4 FacingCamera(const Object& object) const;

    /// Sets the space and the material of what is added next. A solid thing hides what is behind it from a camera
    /// that tests depth, and its faces must run clockwise.
    void Begin(const Mat4& localToWorld, const Material& material = {}, bool solid = false);
    /// The same in the space of the screen, from (0, 0) at its bottom left to (1, 1).
    void BeginScreen(const Material& material = {});

    /// Multiplies the alpha of everything added from now on.
    float Opacity() const { return m_Opacity; }
    void SetOpacity(float opacity) { m_Opacity = opacity; }

    /// Until the matching `PopClip`, only what falls inside this shape shows. Clips nest; a polygon must be convex.
    void PushClip(const Mat4& localToWorld, const Rect& rect);
    void PushClip(const Mat4& localToWorld, std::span<const Vec2> polygon);
    void PopClip();

    /// Stretches a sprite over `rect`. With these three, an empty sprite fills the rectangle with the colour.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    /// Keeps the sprite's border at its own size times `borderScale`, or smaller where there is no room for it.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1, bool fillCenter = true);
    /// Repeats the sprite at its own size from the bottom left corner.
    void AddTiled(const Sprite& sprite, const Rect& rect, Color color);

    /// `uvMin` belongs to the corner `min`, `uvMax` to `max`.
    void AddQuad(const Texture& texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    /// Top left, top right, bottom left, bottom right.
    void AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners);
    void AddTriangles(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);

    /// Draws the camera's rim over the top edge of its crop. Nothing added later is cropped.
    void AddCropRim();

    /// Where a point of the current space is seen, in pixels.
    Vec2 ToPixels(Vec3 local) const;
    /// False when nothing inside this rectangle of the current space could show.
    bool IsVisible(const Rect& rect) const;

    /// Ends the frame's list.
    const Batcher& Finish();

    /// From now on, also keeps each shape that shows, in painting order; null stops. It costs nothing otherwise.
    void Trace(std::vector<TracedShape>* into) { m_Trace = into; }
    /// The object whose drawing adds what comes next, for the trace.
    void SetOwner(const Object* owner) { m_Owner = owner; }

private:
    static constexpr int QuadIndices[] = {0, 1, 2, 1, 3, 2};

    Mat4 PulledTowardsCamera(const Mat4& localToWorld) const;
    void PushCrop();
    void PushClipPlanes(std::span<const Vec2> polygon);
    void AddPart(const Sprite& sprite, Vec2 min, Vec2 max, Vec2 fractionMin, Vec2 fractionMax, Color color);

    void Use(const Texture& texture, bool opaque = false);
    void PutQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    void Put(std::span<const Vertex> vertices, std::span<const int> indices);
    void PutClipped(std::span<const int> triangle);
    void TraceSince(std::size_t firstIndex);
    BatchVertex Convert(const Vertex& vertex) const;
    void Flush();

    const Camera* m_Camera = nullptr;
    glm::mat3 m_CameraAxes{1};
    Vec3 m_CameraPosition{0};
    Mat4 m_WorldToClip{1};
    Mat4 m_LocalToClip{1};
    Look m_Look;
    float m_Opacity = 1;
    /// A clip-space point shows when its dot product with every plane is positive.
    std::vector<Vec4> m_ClipPlanes;
    std::vector<std::size_t> m_ClipStarts;

    /// The shapes since the last change of state, which go to the batcher as one piece.
    BatchState m_State;
    std::vector<BatchVertex> m_Vertices;
    std::vector<int> m_Indices;
    Batcher m_Batcher;

    std::vector<TracedShape>* m_Trace = nullptr;
    const Object* m_Owner = nullptr;
};

} // namespace engine
