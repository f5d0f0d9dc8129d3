/*
 * Turns sprites into textured quads, whether stretched, sliced by their border or tiled. Each way
 * works out a rectangle to fill and the fraction of the sprite that belongs there, and hands both
 * to `AddPart`, which trims the transparent margin, decides on blending and adds the quad.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// Leaving out the blending costs a draw call, which pays from about this many pixels.
constexpr float LargeArea = 250 * 250;

} // namespace

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    AddPart(sprite, rect.Min(), rect.Max(), Vec2(0), Vec2(1), color);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool fillCenter) {
    const Vec4 border = sprite.Border();
    if (border == Vec4(0))
        return AddSprite(sprite, rect, color);
    if (!IsVisible(rect))
        return;

    // The border runs left, top, right, bottom, while `low` is left and bottom, as y points up.
    const Vec2 low{border[0], border[3]}, high{border[2], border[1]};
    // Each axis shrinks on its own. Borders of 20 and 20 in a width of 30 get a scale of 0.75, so
    // 15 each and no middle. The tiny minimum avoids dividing by zero where an axis has no border.
    const Vec2 scale = glm::clamp(rect.Size() / glm::max(low + high, 1e-6f), 0.f, borderScale);
    const Vec2 edges[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 cuts[] = {Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (fillCenter || x != 1 || y != 1)
                AddPart(sprite, {edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}, {cuts[x].x, cuts[y].y},
                        {cuts[x + 1].x, cuts[y + 1].y}, color);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color) {
    if (!sprite)
        return AddSprite(sprite, rect, color);
    const Vec2 tile = sprite.Size();
    // A width of 250 with tiles of 100 needs three, the last cut to half. The small subtraction
    // keeps a rounding error from adding a sliver of a tile.
    const glm::ivec2 count = glm::ceil(rect.Size() / tile - 1e-4f);
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vec2 min = rect.Min() + Vec2(x, y) * tile;
            const Vec2 max = glm::min(rect.Min() + Vec2(x + 1, y + 1) * tile, rect.Max());
            if (IsVisible(Rect::FromCorners(min, max)))
                AddPart(sprite, min, max, Vec2(0), (max - min) / tile, color);
        }
    }
}

void DrawList::AddPart(const Sprite& sprite, Vec2 min, Vec2 max, Vec2 fractionMin, Vec2 fractionMax, Color color) {
    // A transparent margin costs as much to fill as the picture does, so it is cut off.
    const Rect visible = sprite.VisiblePart();
    for (int axis = 0; axis < 2; ++axis) {
        const float from = std::max(fractionMin[axis], visible.Min()[axis]);
        const float to = std::min(fractionMax[axis], visible.Max()[axis]);
        const float span = fractionMax[axis] - fractionMin[axis];
        // The tolerance spares parts whose two fractions should be equal but differ by rounding.
        if (from > to + 1e-5f || min[axis] == max[axis])
            return;
        // Where borders meet inside the sprite, the centre has no span of its own but may still
        // fill space, so it is kept and not divided by zero.
        if (span < 1e-5f)
            continue;
        // Filling 0 to 200 with a picture visible from 0.1 to 0.8 shrinks the quad to 20 to 160,
        // so the picture itself does not shift.
        const float stretch = (max[axis] - min[axis]) / span;
        min[axis] += (from - fractionMin[axis]) * stretch;
        max[axis] += (to - fractionMax[axis]) * stretch;
        fractionMin[axis] = from;
        fractionMax[axis] = to;
    }

    bool opaque = sprite.IsOpaque() && color.a * m_Opacity >= 1 && !m_Look.additive && !m_State.material;
    if (opaque) {
        // Measured after trimming: 300 by 200 pixels stays blended, 300 by 210 does not.
        const Vec2 pixels = ToPixels({max, 0}) - ToPixels({min, 0});
        opaque = std::abs(pixels.x * pixels.y) > LargeArea;
    }
    Use(sprite.GetTexture(), opaque);
    PutQuad(min, max, sprite.Uv(fractionMin), sprite.Uv(fractionMax), color);
}

} // namespace engine
