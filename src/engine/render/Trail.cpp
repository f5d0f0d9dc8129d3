/*
 * Records the path of its object and draws it as a ribbon turned to the camera. Each late update
 * drops the points that have outlived the lifetime and adds the present position if it has
 * changed; Draw makes two vertices from each point left.
 */
#include "engine/render/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::Bind(Fields& fields) {
    TintedDrawable::Bind(fields);
    fields.Bind("sprite", m_Sprite);
    fields.Bind("lifetime", m_Lifetime);
    fields.Bind("width", m_Width);
    fields.Bind("widthOverLife", m_WidthOverLife);
    fields.Bind("colorOverLife", m_ColorOverLife);
    fields.Bind("realTime", m_RealTime);
}

double Trail::Now() const {
    return m_RealTime ? RealTime() : GameTime();
}

void Trail::OnLateUpdate() {
    std::erase_if(m_Points, [this](const Point& point) { return Now() - point.time > m_Lifetime; });
    const Vec3 position = GetObject().Position();
    // An object at rest adds no points, so its ribbon shrinks away as the old ones expire.
    if (m_Points.empty() || m_Points.back().position != position)
        m_Points.push_back({position, Now()});
}

void Trail::Draw(DrawList& list) {
    const int count = int(m_Points.size());
    if (count < 2)
        return;
    const Vec3 forward = list.CameraAxes()[2];
    const float halfWidth = m_Width * GetObject().Scale().y / 2;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const auto& [position, time] = m_Points[i];
        // Runs from 0 for a fresh point to 1 at the end of its life, and serves for width, colour
        // and texture coordinate alike.
        const float age = Clamp01(float(Now() - time) / m_Lifetime);
        // The direction is taken from the neighbours on both sides; at the ends the point stands
        // in for the one it lacks.
        const Vec3 along = m_Points[std::min(i + 1, count - 1)].position - m_Points[std::max(i - 1, 0)].position;
        const Vec3 across =
            Normalized(glm::cross(forward, along)) * halfWidth * SampleEvenly(m_WidthOverLife, age, 1.f);
        const Color color = GetColor() * Evaluate(m_ColorOverLife, age);
        vertices.push_back({position + across, m_Sprite.Uv({age, 1}), color});
        vertices.push_back({position - across, m_Sprite.Uv({age, 0}), color});
        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0, 2, 1 and 2, 3, 1.
        if (i > 0)
            indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i - 1, 2 * i, 2 * i + 1, 2 * i - 1});
    }
    // The points are already in world space.
    list.Begin(Mat4(1), GetMaterial());
    list.AddTriangles(m_Sprite.GetTexture(), vertices, indices);
}

} // namespace engine
