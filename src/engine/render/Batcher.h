#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A vertex as the shaders get it: in clip space, its colours packed into bytes.
struct BatchVertex {
    Vec4 position;
    Vec2 uv;
    std::uint32_t color;
    std::uint32_t overlay;
    std::uint32_t outline;
};

/// What triangles must share to be drawn in one call.
struct BatchState {
    Texture texture;
    /// None for the built-in shaders.
    std::optional<Material> material;
    bool writesDepth = false;
    /// Drawn without blending.
    bool opaque = false;

    bool operator==(const BatchState&) const = default;
};

/// Groups pieces into few draw calls without changing the picture: a piece joins an earlier batch of the same state
/// if nothing drawn since overlaps it. So a list of rows takes one call for its frames and one for its text.
class Batcher {
public:
    struct Batch {
        BatchState state;
        std::vector<std::uint32_t> indices = {};
        /// Whether any vertex has an overlay or an outline.
        bool hasEffects = false;
        /// The screen box of each piece: least x and y, greatest x and y.
        std::vector<Vec4> boxes = {};
    };

    void Clear();
    /// A piece that is off the screen is dropped.
    void Add(const BatchState& state, std::span<const BatchVertex> vertices, std::span<const int> indices);

    const std::vector<BatchVertex>& Vertices() const { return m_Vertices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    Batch& BatchFor(const BatchState& state, const Vec4& box);

    std::vector<BatchVertex> m_Vertices;
    std::vector<Batch> m_Batches;
};

} // namespace engine
