#pragma once

#include "engine/render/Pixels.h"

namespace engine {

/// The game's one typeface: M PLUS 1, with Noto Sans CJK for Chinese and for whatever the first lacks.
class Font {
public:
    /// Whose forms of the ideographs are used. Languages in Latin script leave it at Japanese.
    enum class Region { Japanese, SimplifiedChinese, TraditionalChinese };

    struct Bitmap {
        Pixels pixels;
        /// From the pen to the top left corner, y up.
        int left = 0;
        int top = 0;
    };

    static Region CurrentRegion();
    static void SetRegion(Region region);

    static bool HasGlyph(char32_t character);
    /// How far the pen moves, in font sizes.
    static float Advance(char32_t character, bool bold);
    /// The glyph in white, `size` pixels to the font size, grown all round by `outline` pixels.
    static Bitmap Rasterise(char32_t character, bool bold, bool italic, float size, float outline);
};

} // namespace engine
