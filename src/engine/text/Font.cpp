/*
 * Finds, measures and draws single glyphs with FreeType. SourceOf picks the face for a character
 * from the weight and the current region, and both Advance and Rasterise go through it, so
 * measuring and drawing agree. Faces are opened on first use and shared, while measured advances
 * are kept until the region changes. All this state is static and has no lock.
 */
#include "engine/text/Font.h"

#include "engine/platform/Resources.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

/// From here up, a Chinese text takes its glyphs from the regional face even where the main one has them.
constexpr char32_t FirstRegional = 0x2e80;
constexpr float Slant = 0.2f;

Font::Region s_Region = Font::Region::Japanese;
// Indexed by weight: 0 regular, 1 bold.
std::unordered_map<char32_t, float> s_Advances[2];

/// FreeType and the faces opened so far.
struct Library {
    Library() { FT_Init_FreeType(&handle); }
    // Closes the faces as well, so they are not released one by one.
    ~Library() { FT_Done_FreeType(handle); }

    FT_Face Face(const char* name, int index) {
        // The map keeps only a view of the name, so names must outlive it, as the literals passed
        // here do.
        FT_Face& face = faces[{name, index}];
        if (!face && FT_New_Face(handle, resources::Locate(name).value_or("").c_str(), index, &face) != 0)
            throw std::runtime_error(std::string("cannot open the font ") + name);
        return face;
    }

    FT_Library handle = nullptr;
    std::map<std::pair<std::string_view, int>, FT_Face> faces;
};

Library& GetLibrary() {
    static Library s_Library;
    return s_Library;
}

FT_Face RegionalFace() {
    // The collection holds Japanese, Korean, simplified and traditional Chinese, in that order.
    constexpr int Indices[] = {0, 2, 3};
    // Indexed by Region, passing over Korean at 1.
    return GetLibrary().Face("fonts/regional", Indices[int(s_Region)]);
}

struct Source {
    FT_Face face;
    /// 0 is the sign for a missing glyph.
    FT_UInt index;
};

Source SourceOf(char32_t character, bool bold) {
    const auto in = [character](FT_Face face) { return Source{face, FT_Get_Char_Index(face, character)}; };
    const Source main = in(GetLibrary().Face(bold ? "fonts/bold" : "fonts/regular", 0));
    // With simplified Chinese, U+4E00 goes on to the regional face while "A" stays here. The
    // regional face has no bold variant, and if it lacks the character too, the main result
    // stands, even with index 0.
    if (main.index != 0 && (character < FirstRegional || s_Region == Font::Region::Japanese))
        return main;
    const Source regional = in(RegionalFace());
    return regional.index != 0 ? regional : main;
}

bool IsEmSpace(char32_t character) {
    return character == U'\u2001' || character == U'\u2003';
}

FT_Fixed ToFixed(float value, int one) {
    // FreeType's fixed point: `one` is 64 for lengths and 0x10000 for matrices, so a size of 1.5
    // becomes 96.
    return std::lround(value * float(one));
}

} // namespace

Font::Region Font::CurrentRegion() {
    return s_Region;
}

void Font::SetRegion(Region region) {
    s_Region = region;
    // Another region may take the same character from another face, with another width.
    for (auto& advances : s_Advances)
        advances.clear();
}

bool Font::HasGlyph(char32_t character) {
    return IsEmSpace(character) || SourceOf(character, false).index != 0;
}

float Font::Advance(char32_t character, bool bold) {
    if (IsEmSpace(character))
        return 1;
    if (const auto known = s_Advances[bold].find(character); known != s_Advances[bold].end())
        return known->second;
    const Source source = SourceOf(character, bold);
    FT_Fixed advance = 0;
    // Unscaled font units do not depend on the size Rasterise last set on the face: 500 of 1000
    // units gives 0.5.
    FT_Get_Advance(source.face, source.index, FT_LOAD_NO_SCALE, &advance);
    return s_Advances[bold][character] = float(advance) / source.face->units_per_EM;
}

Font::Bitmap Font::Rasterise(char32_t character, bool bold, bool italic, float size, float outline) {
    const auto [face, index] = SourceOf(character, bold);
    FT_Matrix shear{0x10000, italic ? ToFixed(Slant, 0x10000) : 0, 0, 0x10000};
    // The transform stays on the shared face, so upright text must set it too, or it would inherit
    // an earlier slant.
    FT_Set_Transform(face, &shear, nullptr);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be passed as it is.
    if (FT_Set_Char_Size(face, 0, ToFixed(size, 64), 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    if (outline > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(GetLibrary().handle, &stroker);
        FT_Stroker_Set(stroker, ToFixed(outline, 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, so the result is the filled, grown shape; the plain glyph
        // is freed and replaced.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, because stroking and rendering replace the pointer. It frees the
    // glyph on failure too.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(glyph, FT_Done_Glyph);
    if (!drawn)
        return {};

    const auto& result = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    Bitmap bitmap{Pixels(int(result.bitmap.width), int(result.bitmap.rows)), result.left, result.top};
    for (int y = 0; y < bitmap.pixels.height; ++y)
        for (int x = 0; x < bitmap.pixels.width; ++x)
            bitmap.pixels.At(x, y) = result.bitmap.buffer[y * result.bitmap.pitch + x] * 0x01010101u;
    return bitmap;
}

} // namespace engine
