#pragma once

#include "engine/render/DrawList.h"

#include <array>

namespace engine {

class Value;

/// Triangles in an object's own space. A plain value: a copy can be edited without touching the original.
struct Mesh {
    /// The triangles that share a texture.
    struct Surface {
        Texture texture;
        std::vector<int> indices;
    };

    struct BoneWeights {
        std::array<int, 4> bones{};
        std::array<float, 4> weights{};
    };

    /// A tile with its top at y = 0 and corners `radius` from the centre, two of them along z. The faces are cut
    /// out of the sprites at their own size: `top` with its pivot in the centre, `side` with its pivot in the middle of
    /// each wall's upper edge. The walls are shaded as if lit from the left.
    static Mesh HexagonPrism(float radius, float height, const Sprite& top, const Sprite& side);
    /// `{radius, height, top, side}`, a hexagon prism.
    static Mesh FromData(const Value& data);

    /// Made on first use.
    Surface& SurfaceFor(const Texture& texture);
    /// Adds four vertices (top left, top right, bottom left, bottom right) and their two triangles.
    void AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners);

    std::vector<Vertex> vertices;
    std::vector<Surface> surfaces;
    /// For skinning: one entry for each vertex, and for each bone the matrix from the mesh's space to the bone's at
    /// rest.
    std::vector<BoneWeights> weights;
    std::vector<Mat4> bindPoses;
};

} // namespace engine
