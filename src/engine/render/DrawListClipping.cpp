/*
 * Cuts what is added to the list to the clips in force and puts the rest into its vertex and index
 * buffers. Clips are kept as planes in clip space, so they outlast later changes of the local
 * space. `PushClip` projects a shape and `PushClipPlanes` makes planes of its edges. `Put` drops a
 * shape that lies wholly outside one plane, and sends its triangles through `PutClipped` only if
 * some vertex is outside. `PopClip` takes back the latest push, so the two must pair up.
 */
#include "engine/render/DrawList.h"
#include "engine/scene/Screen.h"

#include <glm/packing.hpp>

#include <limits>

namespace engine {
namespace {

const Vec4 HidesEverything{0, 0, 0, -1};
// Left, right, bottom and top: a point shows while x + w, w - x, y + w and w - y are not negative.
const Vec4 ScreenEdges[] = {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}};

// Mixes before the division by w, where linear interpolation also holds under perspective. Equal
// colours skip the unpacking; the outline is taken from `a` unmixed.
BatchVertex Between(const BatchVertex& a, const BatchVertex& b, float t) {
    const auto mix = [t](std::uint32_t from, std::uint32_t to) {
        return from == to ? from : glm::packUnorm4x8(Lerp(glm::unpackUnorm4x8(from), glm::unpackUnorm4x8(to), t));
    };
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), mix(a.color, b.color), mix(a.overlay, b.overlay),
            a.outline};
}

// Needs no division by w. With w = 1, the corners (0, 0), (0, 1), (1, 0) give -1, which is
// clockwise with y up. A triangle seen edge-on gives 0 and does not count as clockwise.
bool IsClockwise(const Vec4& a, const Vec4& b, const Vec4& c) {
    return glm::determinant(glm::mat3(a.x, a.y, a.w, b.x, b.y, b.w, c.x, c.y, c.w)) < 0;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

} // namespace

void DrawList::PushClip(const Mat4& localToWorld, const Rect& rect) {
    PushClip(localToWorld, CornersOf(rect));
}

void DrawList::PushClip(const Mat4& localToWorld, std::span<const Vec2> polygon) {
    const Mat4 toClip = m_WorldToClip * localToWorld;
    std::vector<Vec2> seen;
    for (const Vec2 point : polygon) {
        const Vec4 clip = toClip * Vec4(point, 0, 1);
        seen.push_back(Vec2(clip) / clip.w);
    }
    PushClipPlanes(seen);
}

void DrawList::PushClipPlanes(std::span<const Vec2> polygon) {
    const std::size_t start = m_ClipStarts.emplace_back(m_ClipPlanes.size());
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], edge = polygon[(i + 1) % polygon.size()] - from;
        // A quarter turn to the left points inside a counterclockwise polygon. The edge from (-1,
        // -1) to (1, -1) gives (0, 2) and the plane (0, 2, 0, 2), which is 0 at y = -1 and
        // positive above it.
        const Vec2 inward{-edge.y, edge.x};
        area += glm::dot(inward, polygon[0] - from);
        if (glm::length(edge) > 1e-6f)
            m_ClipPlanes.emplace_back(inward, 0, -glm::dot(inward, from));
    }
    // An empty polygon yields no planes and would otherwise hide nothing.
    if (area == 0)
        m_ClipPlanes.push_back(HidesEverything);
    // The planes of a clockwise polygon face outward, so they are turned round; those of outer
    // clips stay as they are.
    for (std::size_t i = start; area < 0 && i < m_ClipPlanes.size(); ++i)
        m_ClipPlanes[i] = -m_ClipPlanes[i];
}

void DrawList::PopClip() {
    m_ClipPlanes.resize(m_ClipStarts.back());
    m_ClipStarts.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const {
    std::array<Vec4, 4> corners;
    std::ranges::transform(CornersOf(rect), corners.begin(), [this](Vec2 p) { return m_LocalToClip * Vec4(p, 0, 1); });
    // All four corners must be outside the same plane. A rectangle diagonally past a corner of the
    // clip can therefore count as visible, which costs work but loses no shape.
    const auto hides = [&](const Vec4& plane) {
        return std::ranges::all_of(corners, [&](const Vec4& corner) { return glm::dot(plane, corner) < 0; });
    };
    return std::ranges::none_of(ScreenEdges, hides) && std::ranges::none_of(m_ClipPlanes, hides);
}

void DrawList::Put(std::span<const Vertex> vertices, std::span<const int> indices) {
    if (std::ranges::none_of(vertices, [this](const Vertex& vertex) { return vertex.color.a * m_Opacity > 0; }))
        return;
    const int first = int(m_Vertices.size());
    for (const Vertex& vertex : vertices)
        m_Vertices.push_back(Convert(vertex));

    bool cut = false;
    for (const Vec4& plane : m_ClipPlanes) {
        const auto outside = std::count_if(m_Vertices.begin() + first, m_Vertices.end(),
                                           [&](const BatchVertex& v) { return glm::dot(plane, v.position) < 0; });
        // Takes back the vertices just added, leaving the buffers as they were.
        if (outside == std::ssize(vertices))
            return m_Vertices.resize(first);
        cut |= outside > 0;
    }

    const std::size_t firstIndex = m_Indices.size();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int triangle[] = {first + indices[i], first + indices[i + 1], first + indices[i + 2]};
        const auto corner = [&](int k) { return m_Vertices[triangle[k]].position; };
        if (m_State.writesDepth && !IsClockwise(corner(0), corner(1), corner(2)))
            continue;
        if (cut)
            PutClipped(triangle);
        else
            m_Indices.insert(m_Indices.end(), triangle, triangle + 3);
    }
    if (m_Trace && m_Indices.size() > firstIndex)
        TraceSince(firstIndex);
}

void DrawList::TraceSince(std::size_t firstIndex) {
    TracedShape& shape = m_Trace->emplace_back(TracedShape{m_Owner, m_State.texture});
    // The caller guarantees at least one new index, so these bounds get replaced.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::size_t i = firstIndex; i < m_Indices.size(); ++i) {
        const BatchVertex& vertex = m_Vertices[m_Indices[i]];
        const Vec2 pixel = (Vec2(vertex.position) / vertex.position.w * 0.5f + 0.5f) * screen::Size();
        shape.corners.push_back(pixel);
        shape.uvs.push_back(vertex.uv);
        shape.alpha = std::max(shape.alpha, float(vertex.color >> 24) / 255);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    shape.box = Rect::FromCorners(low, high);
}

void DrawList::PutClipped(std::span<const int> triangle) {
    // Looks up by index each time, since adding a cut point can move the vertices in memory.
    const auto position = [this](int index) { return m_Vertices[index].position; };
    std::vector<int> polygon(triangle.begin(), triangle.end()), kept;
    for (const Vec4& plane : m_ClipPlanes) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const int from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            // With a = 3 and b = -1 the cut lies 3 / 4 of the way from `from` to `to`. A cut is
            // made only where the sides differ, so the divisor is never zero.
            const float a = glm::dot(plane, position(from)), b = glm::dot(plane, position(to));
            if (a >= 0)
                kept.push_back(from);
            if ((a >= 0) == (b >= 0))
                continue;
            // Always from the inside out, so that two triangles cut their shared edge at the very same point.
            kept.push_back(int(m_Vertices.size()));
            m_Vertices.push_back(a >= 0 ? Between(m_Vertices[from], m_Vertices[to], a / (a - b))
                                        : Between(m_Vertices[to], m_Vertices[from], b / (b - a)));
        }
        polygon.swap(kept);
        kept.clear();
    }
    // Cutting leaves the polygon convex, so a fan covers it: five corners give three triangles,
    // fewer than three give none.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        m_Indices.insert(m_Indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

} // namespace engine
