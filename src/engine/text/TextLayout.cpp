/*
 * Breaks styled glyphs into lines and places them in a box whose y axis points up. The constructor
 * gets the glyphs from StyleGlyphs, has BreakLines cut them into index ranges, stacks those
 * downwards from zero and moves everything into the box once the height shown is known. The
 * preferred sizes run the same constructor, so that measuring and laying out agree. Ink works from
 * the glyphs' positions as they stand when it is called.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Value.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <limits>
#include <map>
#include <span>

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

/// From the top of a line, in font sizes: it centres capitals and ideographs in the line.
constexpr float Baseline = 0.99f;
/// In font sizes. A box made to a text's preferred size must hold it despite rounding.
constexpr float Tolerance = 0.005f;

constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー〜…）］｝」』】〉》”’ゃゅょっぁぃぅぇぉャュョッァィゥェォ,.:;?!)]%％";
constexpr std::u32string_view NeverLast = U"（［｛「『【〈《“‘([";

// A range of glyph indices, end exclusive, including its line feed and hanging spaces. Each line
// begins where the last one ended.
struct Line {
    std::size_t begin, end;
    float width = 0, size = 0;
};

/// The ink of a glyph one unit large, from its pen; empty for one without ink. Measured once at a size that rounds
/// its edges by less than a hundredth.
Rect GlyphInk(const Glyph& glyph) {
    constexpr float MeasuredSize = 128;
    static std::map<std::tuple<char32_t, bool, bool, Font::Region>, Rect> s_Inks;
    const auto key = std::tuple(glyph.character, glyph.bold, glyph.italic, Font::CurrentRegion());
    if (const auto found = s_Inks.find(key); found != s_Inks.end())
        return found->second;
    const Font::Bitmap bitmap = Font::Rasterise(glyph.character, glyph.bold, glyph.italic, MeasuredSize, 0);
    const Vec2 topLeft(bitmap.left, bitmap.top), size(bitmap.pixels.width, bitmap.pixels.height);
    const Rect ink =
        Rect::FromCorners((topLeft - Vec2(0, size.y)) / MeasuredSize, (topLeft + Vec2(size.x, 0)) / MeasuredSize);
    return s_Inks.emplace(key, ink).first->second;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200b';
}

// The order of the tests matters: a no-break space forbids the break before anything can allow it,
// and a space allows one even ahead of a character in NeverFirst. A hyphen allows one only before
// what sorts above the digits, so `well-known` can split but `-5` cannot.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (before == U'\u00a0' || after == U'\u00a0')
        return false;
    if (IsSpace(before))
        return true;
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos)
        return false;
    constexpr char32_t FirstIdeographic = 0x2e80;
    return before >= FirstIdeographic || after >= FirstIdeographic || (before == U'-' && after > U'9');
}

/// Where the line that starts at `begin` ends. Spaces hang past the edge; a word wider than the box is split.
std::size_t LineEnd(std::span<const Glyph> glyphs, std::size_t begin, float width) {
    std::size_t lastBreak = begin;
    char32_t before = 0;
    float pen = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        if (glyph.isTag)
            continue;
        if (glyph.character == U'\n')
            return i + 1;
        // `before` is still zero at the line's first visible glyph, which is therefore accepted
        // however wide it is; otherwise a narrow box would never get past it.
        if (before && !IsSpace(glyph.character)) {
            // Noted before the width test, so that the glyph that overflows can itself start the
            // next line. With advances of 1 and a width of 4, `aa bb` notes index 3 and overflows
            // at 4, so the line ends at 3.
            if (CanBreakBetween(before, glyph.character))
                lastBreak = i;
            if (pen + glyph.advance > width)
                return lastBreak > begin ? lastBreak : i;
        }
        pen += glyph.advance;
        before = glyph.character;
    }
    return glyphs.size();
}

std::vector<Line> BreakLines(std::span<const Glyph> glyphs, const TextStyle& style, float width) {
    const float limit = style.wrap ? width + Tolerance * style.size : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
        Line& line = lines.emplace_back(Line{begin, LineEnd(glyphs, begin, limit)});
        const bool wrapped = line.end < glyphs.size() && glyphs[line.end - 1].character != U'\n';
        float pen = 0;
        for (const Glyph& glyph : glyphs.subspan(begin, line.end - begin)) {
            if (glyph.isTag)
                continue;
            pen += glyph.advance;
            // Spaces at a wrap do not count, or they would shift centred and right-aligned lines
            // to the left. Inner ones count as soon as another glyph follows.
            line.width = wrapped && IsSpace(glyph.character) ? line.width : pen;
            line.size = std::max(line.size, glyph.size);
        }
        line.size = line.size > 0 ? line.size : style.size;
    }
    // Gives an empty text its one line, and a text that ends in a line feed an empty last one.
    if (glyphs.empty() || glyphs.back().character == U'\n')
        lines.push_back({glyphs.size(), glyphs.size(), 0, style.size});
    return lines;
}

} // namespace

TextAlign TextAlign::FromData(const Value& data) {
    // Rows of three from the bottom up, so that the index yields both axes: topLeft is 6, hence
    // column 0 and row 2, which gives x 0 and y 1.
    constexpr std::string_view Names[] = {"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                          "right",      "topLeft", "top",         "topRight"};
    const auto index = std::ranges::find(Names, data.AsString()) - Names;
    if (index == std::ssize(Names))
        throw DataError("\"" + data.AsString() + "\" is not an alignment such as topLeft, center or right");
    const auto column = index % 3;
    const auto row = index / 3;
    return {float(column) / 2, float(row) / 2};
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : m_Glyphs(StyleGlyphs(text, style)) {
    const std::vector<Line> lines = BreakLines(m_Glyphs, style, box.width);
    m_LineCount = int(lines.size());

    float top = 0, shownHeight = 0;
    for (int number = 0; const Line& line : lines) {
        const float bottom = top + line.size * LineHeight;
        const bool fits = bottom <= box.height + Tolerance * style.size;
        const bool shown = fits || !style.truncate;
        Vec2 pen{box.x + (box.width - line.width) * style.align.x, -top - line.size * Baseline};
        for (Glyph& glyph : std::span(m_Glyphs).subspan(line.begin, line.end - line.begin)) {
            glyph.position = pen;
            glyph.line = number;
            glyph.drawn &= shown;
            pen.x += glyph.advance;
        }
        m_VisibleCount = fits ? int(line.end) : m_VisibleCount;
        shownHeight = shown ? bottom : shownHeight;
        m_Size = {std::max(m_Size.x, line.width), bottom};
        // Spacing widens the step between lines but adds nothing below the last. At size 8 and
        // spacing 1.5 the first line ends at 10 and the second spans 15 to 25.
        top += line.size * LineHeight * style.lineSpacing;
        ++number;
    }
    // Only the lines shown count for the alignment. In a box 20 high with 10 shown, an align.y of
    // 0.5 lifts the text by 15, so that it spans 5 to 15 above the box's bottom.
    for (Glyph& glyph : m_Glyphs)
        glyph.position.y += box.y + shownHeight + (box.height - shownHeight) * style.align.y;
}

std::optional<Rect> TextLayout::Ink(float outline) const {
    std::optional<Rect> ink;
    for (const Glyph& glyph : m_Glyphs) {
        if (!glyph.drawn)
            continue;
        const Rect own = GlyphInk(glyph);
        if (own.width <= 0 || own.height <= 0)
            continue;
        const Rect placed = Rect::FromCorners(glyph.position + own.Min() * glyph.size - outline,
                                              glyph.position + own.Max() * glyph.size + outline);
        ink = ink ? ink->Union(placed) : placed;
    }
    return ink;
}

float TextLayout::PreferredWidth(std::string_view text, TextStyle style) {
    style.wrap = false;
    return TextLayout(text, style, {}).Size().x;
}

// A box without height will do, since m_Size also counts the lines that do not fit.
float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    return TextLayout(text, style, {0, 0, width, 0}).Size().y;
}

} // namespace engine
