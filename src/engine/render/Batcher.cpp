/*
 * Collects triangles into batches by state and gives way to drawing order only where pieces
 * overlap on screen. `Add` computes a piece's box, lets `BatchFor` choose its batch and appends
 * the geometry to one shared vertex list.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

const Vec4 WholeScreen{-1, -1, 1, 1};

// Boxes that merely touch do not overlap, so adjoining tiles can share batches.
bool Overlap(const Vec4& a, const Vec4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

Vec4 ScreenBox(std::span<const BatchVertex> vertices) {
    constexpr float Far = std::numeric_limits<float>::max();
    Vec4 box{Far, Far, -Far, -Far};
    for (const BatchVertex& vertex : vertices) {
        // A vertex level with or behind the eye has no usable projection, so the piece counts as
        // covering everything.
        if (vertex.position.w <= 0)
            return WholeScreen;
        const float x = vertex.position.x / vertex.position.w;
        const float y = vertex.position.y / vertex.position.w;
        box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x), std::max(box.w, y)};
    }
    return box;
}

} // namespace

void Batcher::Clear() {
    m_Vertices.clear();
    m_Batches.clear();
}

void Batcher::Add(const BatchState& state, std::span<const BatchVertex> vertices, std::span<const int> indices) {
    const Vec4 box = ScreenBox(vertices);
    if (indices.empty() || !Overlap(box, WholeScreen))
        return;

    Batch& batch = BatchFor(state, box);
    batch.boxes.push_back(box);
    batch.hasEffects |= std::ranges::any_of(vertices, [](const BatchVertex& v) { return v.overlay || v.outline; });
    // Indices are shifted to the shared list before the vertices go in: after 4 stored vertices,
    // index 2 becomes 6.
    for (const int index : indices)
        batch.indices.push_back(std::uint32_t(m_Vertices.size() + index));
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
}

Batcher::Batch& Batcher::BatchFor(const BatchState& state, const Vec4& box) {
    // The earliest batch it may join leaves the most room for what is drawn over it later.
    const auto earliest = std::ranges::find(m_Batches, state, &Batch::state);
    Batch* found = nullptr;
    // Walks back from the newest batch, noting each match, and stops at the first that overlaps.
    // That one may still be joined, as the piece is drawn after its earlier contents. With frames
    // then text, a new frame clear of the text joins the frames; one over the text starts a third
    // batch.
    for (auto batch = m_Batches.end(); batch != earliest;) {
        if ((--batch)->state == state)
            found = &*batch;
        if (batch == earliest || std::ranges::any_of(batch->boxes, [&](const Vec4& b) { return Overlap(box, b); }))
            break;
    }
    return found ? *found : m_Batches.emplace_back(Batch{state});
}

} // namespace engine
