/*
 * Builds triangle meshes as one vertex array with index lists grouped by texture. `FromData`
 * checks the names and passes the values to `HexagonPrism`, which adds the walls with `AddQuad`
 * and then the top by hand. Both find their index list through `SurfaceFor`, so a top and side
 * with the same texture end up in one surface.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Value.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// The texture coordinate of a point given in units from the sprite's pivot.
Vec2 UvAt(const Sprite& sprite, Vec2 point) {
    // The clamp keeps the coordinate within the sprite: with a centred pivot and a width of 2, x =
    // 1.5 gives 1, not 1.25.
    return sprite ? sprite.Uv(glm::clamp(sprite.Pivot() + point / sprite.Size(), 0.f, 1.f)) : Vec2(0);
}

} // namespace

Mesh Mesh::HexagonPrism(float radius, float height, const Sprite& top, const Sprite& side) {
    // Clockwise as seen from above, from the far corner.
    const auto corner = [radius](int i) { return Vec3(std::sin(i * Pi / 3), 0, std::cos(i * Pi / 3)) * radius; };
    Mesh mesh;
    for (int i = 0; i < 6 && height > 0; ++i) {
        const Vec3 left = corner(i + 1), right = corner(i), down{0, -height, 0};
        // The sum of two neighbouring corners points straight out of their wall, so the light runs
        // from 0.72 at +x to 1 at -x.
        const float light = 0.86f - 0.14f * Normalized(left + right).x;
        const Color shade{light, light, light, 1};
        mesh.AddQuad(side.GetTexture(), {{{left, UvAt(side, {-radius / 2, 0}), shade},
                                          {right, UvAt(side, {radius / 2, 0}), shade},
                                          {left + down, UvAt(side, {-radius / 2, -height}), shade},
                                          {right + down, UvAt(side, {radius / 2, -height}), shade}}});
    }
    // 24 after six walls, or 0 if the height is not positive and there are none.
    const int first = int(mesh.vertices.size());
    for (int i = 0; i < 6; ++i)
        mesh.vertices.push_back({corner(i), UvAt(top, {corner(i).x, corner(i).z})});
    for (const int index : {0, 1, 5, 1, 2, 5, 2, 4, 5, 2, 3, 4})
        mesh.SurfaceFor(top.GetTexture()).indices.push_back(first + index);
    return mesh;
}

Mesh Mesh::FromData(const Value& data) {
    for (const auto& [name, value] : data.AsMap())
        if (name != "radius" && name != "height" && name != "top" && name != "side")
            throw DataError("a mesh has radius, height, top and side, but no " + name);
    return HexagonPrism(data["radius"].AsFloat(), data["height"].AsFloat(), Sprite::FromData(data["top"]),
                        Sprite::FromData(data["side"]));
}

// The reference holds only until another surface is added, since the vector may then move.
Mesh::Surface& Mesh::SurfaceFor(const Texture& texture) {
    const auto found = std::ranges::find(surfaces, texture, &Surface::texture);
    return found != surfaces.end() ? *found : surfaces.emplace_back(Surface{texture, {}});
}

void Mesh::AddQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
    // The indices go in before the vertices, so that the current count is the number of the first
    // corner: with 8 vertices they are 8, 9, 10, 9, 11, 10.
    for (const int index : {0, 1, 2, 1, 3, 2})
        SurfaceFor(texture).indices.push_back(int(vertices.size()) + index);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

} // namespace engine
