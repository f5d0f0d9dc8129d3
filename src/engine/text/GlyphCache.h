#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <map>

namespace engine {

/// Glyphs rasterised at the sizes they have been seen at, packed in rows on a few pages. When those are full it
/// starts over, so its memory is bounded.
class GlyphCache {
public:
    /// The largest font size it takes, in pixels.
    static constexpr float MaxSize = 256;

    struct Entry {
        /// Empty for a glyph without ink.
        Texture page;
        /// In pixels from the pen, y up, with the texture coordinates of those corners.
        Vec2 min{0}, max{0};
        Vec2 uvMin{0}, uvMax{0};
    };

    /// Good until the next call. Lengths are in pixels.
    const Entry& Get(char32_t character, bool bold, bool italic, float size, float outline);

private:
    struct Key {
        char32_t character;
        int size, outline;
        bool bold, italic;
        Font::Region region;
        auto operator<=>(const Key&) const = default;
    };

    Entry Store(const Font::Bitmap& bitmap);

    std::map<Key, Entry> m_Entries;
    Texture m_Page;
    int m_PageCount = 0;
    glm::ivec2 m_Pen{0};
    int m_RowHeight = 0;
};

} // namespace engine
