#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int MaxPages = 2;
/// Sizes are told apart to a quarter of a pixel.
constexpr float Steps = 4;

} // namespace

const GlyphCache::Entry& GlyphCache::Get(char32_t character, bool bold, bool italic, float size, float outline) {
    const auto steps = [](float pixels) { return int(std::lround(std::min(pixels, MaxSize) * Steps)); };
    const Key key{character, steps(size), steps(outline), bold, italic, Font::CurrentRegion()};
    if (const auto known = m_Entries.find(key); known != m_Entries.end())
        return known->second;
    Entry entry = Store(Font::Rasterise(character, bold, italic, float(key.size) / Steps, float(key.outline) / Steps));
    return m_Entries[key] = std::move(entry);
}

GlyphCache::Entry GlyphCache::Store(const Font::Bitmap& bitmap) {
    // A clear pixel all round keeps the edges smooth when text is turned or scaled.
    const glm::ivec2 size{bitmap.pixels.width + 2, bitmap.pixels.height + 2};
    if (bitmap.pixels.data.empty() || std::max(size.x, size.y) > PageSide)
        return {};
    if (m_Pen.x + size.x > PageSide) {
        m_Pen = {0, m_Pen.y + m_RowHeight};
        m_RowHeight = 0;
    }
    if (!m_Page || m_Pen.y + size.y > PageSide) {
        // What this frame has already taken from the old pages keeps them alive until it is drawn.
        if (m_PageCount++ % MaxPages == 0)
            m_Entries.clear();
        m_Page = Texture::Blank(PageSide, PageSide);
        m_Pen = {0, 0};
        m_RowHeight = 0;
    }
    m_Page.Write(m_Pen.x + 1, m_Pen.y + 1, bitmap.pixels);
    const Vec2 corner = m_Pen;
    m_Pen.x += size.x;
    m_RowHeight = std::max(m_RowHeight, size.y);

    const Vec2 min{bitmap.left - 1, bitmap.top + 1 - size.y};
    return {m_Page, min, min + Vec2(size), (corner + Vec2(0, size.y)) / float(PageSide),
            (corner + Vec2(size.x, 0)) / float(PageSide)};
}

} // namespace engine
