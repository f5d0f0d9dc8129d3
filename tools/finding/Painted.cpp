#include "tools/finding/Painted.h"

#include "engine/render/Pixels.h"

#include <memory>
#include <unordered_map>

using engine::TracedShape;
using engine::Vec2;

namespace {

/// The pictures of the textures drawn. Those loaded when needed are read once, since art does not change while the game
/// runs; those kept in memory, as the pages of glyphs that are written as text needs them, are looked at as they are.
const engine::Pixels* PictureOf(const engine::Texture& texture) {
    static std::unordered_map<const void*, std::pair<std::shared_ptr<void>, engine::Pixels>> pictures;
    if (!texture)
        return nullptr;
    if (const engine::Pixels* kept = texture.Kept())
        return kept;
    auto [found, isNew] = pictures.try_emplace(texture.Shared().get());
    if (isNew)
        found->second = {texture.Shared(), texture.Read()};
    return &found->second.second;
}

/// The weights of the corners of a triangle at a point, if it lies inside. A sliver thinner than `least` has none.
std::optional<glm::vec3> Weights(Vec2 a, Vec2 b, Vec2 c, Vec2 point, float least) {
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < least)
        return {};
    const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area,
                v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area, w = 1 - u - v;
    if (u < 0 || v < 0 || w < 0)
        return {};
    return glm::vec3(u, v, w);
}

/// The point of a triangle with these weights of its three corners.
Vec2 Blend(glm::vec3 weights, const Vec2* corners) {
    return weights.x * corners[0] + weights.y * corners[1] + weights.z * corners[2];
}

} // namespace

float finger::AlphaAt(const TracedShape& shape, Vec2 point) {
    for (std::size_t i = 0; i + 2 < shape.corners.size(); i += 3) {
        const auto weights = Weights(shape.corners[i], shape.corners[i + 1], shape.corners[i + 2], point, 1e-6f);
        if (!weights)
            continue;
        const engine::Pixels* picture = PictureOf(shape.texture);
        // A texture of layers has no single picture to look in; an empty one draws plain white.
        if (!picture || picture->height != shape.texture.Height() || picture->data.empty())
            return shape.alpha;
        const Vec2 uv = glm::fract(Blend(*weights, &shape.uvs[i]));
        const int x = std::min(int(uv.x * float(picture->width)), picture->width - 1),
                  y = std::min(int(uv.y * float(picture->height)), picture->height - 1);
        return shape.alpha * float(picture->At(x, y) >> 24) / 255;
    }
    return 0;
}

std::optional<Vec2> finger::PointOfUv(const TracedShape& shape, Vec2 uv) {
    for (std::size_t i = 0; i + 2 < shape.uvs.size(); i += 3) {
        if (const auto weights = Weights(shape.uvs[i], shape.uvs[i + 1], shape.uvs[i + 2], uv, 1e-12f))
            return Blend(*weights, &shape.corners[i]);
    }
    return {};
}
