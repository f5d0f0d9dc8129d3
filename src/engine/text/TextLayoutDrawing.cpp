#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

GlyphCache s_Cache;

bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= 0.002f * b;
}

/// Generous enough for any ink; none if nothing is drawn.
std::optional<Rect> InkBounds(const std::vector<TextLayout::Glyph>& glyphs) {
    std::optional<Rect> bounds;
    for (const TextLayout::Glyph& glyph : glyphs) {
        if (!glyph.drawn)
            continue;
        const Vec2 min = glyph.position - glyph.size, max = glyph.position + glyph.size * 2;
        const Rect glyphBounds = Rect::FromCorners(min, max);
        bounds = bounds ? bounds->Union(glyphBounds) : glyphBounds;
    }
    return bounds;
}

} // namespace

// Text that is growing or shrinking would need new glyphs in every frame, so until it rests it is scaled from the
// nearest power of two.
float TextLayout::RasterScale(float pixelsPerUnit) const {
    const bool changing =
        m_DrawnScale > 0 && m_DrawnFrame + 1 == FrameCount() && !NearlyEqual(m_DrawnScale, pixelsPerUnit);
    m_DrawnScale = pixelsPerUnit;
    m_DrawnFrame = FrameCount();
    return changing ? std::exp2(std::round(std::log2(pixelsPerUnit))) : pixelsPerUnit;
}

void TextLayout::Draw(DrawList& list, const TextPaint& paint) const {
    const std::optional<Rect> bounds = InkBounds(m_Glyphs);
    if (!bounds || paint.color.a * list.Opacity() <= 0 || !list.IsVisible(*bounds))
        return;
    const Vec2 origin = list.ToPixels(Vec3(0));
    const Vec2 right = list.ToPixels({1, 0, 0}) - origin, up = list.ToPixels({0, 1, 0}) - origin;
    if (!(glm::length(up) * m_Size.y >= 1))
        return;
    const float scale = RasterScale(glm::length(up));
    // Upright text at its true size is laid exactly on the pixels.
    const bool crisp = NearlyEqual(right.x, scale) && NearlyEqual(up.y, scale);
    const Vec2 snap = crisp ? glm::round(origin) - origin : Vec2(0);

    const auto add = [&](const Glyph& glyph, float outline, Color color) {
        const float density = std::min(scale, GlyphCache::MaxSize / glyph.size);
        const auto& entry =
            s_Cache.Get(glyph.character, glyph.bold, glyph.italic, glyph.size * density, outline * density);
        const Vec2 pen = (glm::round(glyph.position * scale) + snap) / scale;
        if (entry.page)
            list.AddQuad(entry.page, pen + entry.min / density, pen + entry.max / density, entry.uvMin, entry.uvMax,
                         color.WithAlpha(color.a * paint.color.a));
    };
    // The outline fades faster than the letters, which would otherwise turn muddy as it showed through them.
    const Color outlineColor = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * list.Opacity());
    const Color rimColor = paint.rimColor.WithAlpha(paint.rimColor.a * paint.color.a * list.Opacity());
    for (const Glyph& glyph : m_Glyphs)
        if (glyph.drawn && paint.rim > 0)
            add(glyph, paint.outline + paint.rim, rimColor);
    for (const Glyph& glyph : m_Glyphs)
        if (glyph.drawn && paint.outline > 0)
            add(glyph, paint.outline, outlineColor);
    for (const Glyph& glyph : m_Glyphs)
        if (glyph.drawn)
            add(glyph, 0, glyph.color.value_or(paint.color.WithAlpha(1)));
}

} // namespace engine
