/*
 * Breaks Japanese text for a label's width and judges how a finished layout reads. For breaking,
 * GetWordList cuts the text into pieces by looking at each character's neighbours, and
 * GetHyphenationJpn measures the pieces and puts line feeds between them. The checks on a finished
 * layout work on its glyphs, counting only those that show. The fit test makes a layout of its
 * own, and GrowToFit repeats it while it enlarges a box.
 */
#include "ui/text/TextExtentions.h"

#include "engine/core/Utf8.h"
#include "engine/widget/Canvas.h"

#include <algorithm>
#include <regex>

namespace TextExtentions {
namespace {

constexpr const char* RITCH_TEXT_REPLACE = "(<color=.*>|</color>|<size=.n>|</size>|<b>|</b>|<i>|</i>)";
constexpr std::u32string_view HYP_FRONT =
    U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!！？‼⁇⁈⁉・:;。.";
constexpr std::u32string_view HYP_BACK = U"(（[｛〔〈《「『【〘〖〝‘“｟«";
// Holds the signs used in tags besides letters and digits, so that "<color=#ff8800>" stays in one
// piece.
constexpr std::u32string_view HYP_LATIN = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<>=/().,#";

// Kana, kanji and Hangul lie above this; "…" and curly quotes lie below it, so a text with only
// those does not count as East Asian.
constexpr char32_t FirstEastAsianCharacter = 0x2E80;
/// What closes or splits what comes before it, and so never begins a line of an East Asian text.
constexpr std::u32string_view ClosingMarks = U")]}）］｝〕〉》」』】〙〗〟｠｣’”、。，．､｡,.：；:;・･‧·？！?!‼⁇⁈⁉…‥";

float GetPreferredWidth(const engine::Text& txtComponent, std::string_view str) {
    return engine::TextLayout::PreferredWidth(str, txtComponent.Style());
}

} // namespace

bool IsLatin(char32_t s) {
    return HYP_LATIN.find(s) != std::u32string_view::npos;
}

bool CHECK_HYP_FRONT(char32_t str) {
    return HYP_FRONT.find(str) != std::u32string_view::npos;
}

bool CHECK_HYP_BACK(char32_t str) {
    return HYP_BACK.find(str) != std::u32string_view::npos;
}

bool HasEastAsianText(std::string_view text) {
    return std::ranges::any_of(engine::DecodeUtf8(text), [](char32_t c) { return c >= FirstEastAsianCharacter; });
}

std::vector<std::string> GetWordList(std::string_view tmpText) {
    const std::u32string text = engine::DecodeUtf8(tmpText);
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isLast = i + 1 == text.size();
        // Zero stands for a missing neighbour. It is in none of the character sets, so it neither
        // joins nor cuts.
        const char32_t current = text[i], next = isLast ? 0 : text[i + 1], previous = i == 0 ? 0 : text[i - 1];
        const bool followsBracket = !IsLatin(current) && CHECK_HYP_BACK(previous);
        // A Latin character also holds on to whatever stands before it: "今日はOKです。" gives 今, 日,
        // はOK, で and す。 as its pieces.
        const bool holdsOn = IsLatin(next) || CHECK_HYP_FRONT(next) || CHECK_HYP_BACK(current);
        if (isLast || followsBracket || !holdsOn) {
            words.push_back(engine::EncodeUtf8(std::u32string_view(text).substr(start, i + 1 - start)));
            start = i + 1;
        }
    }
    return words;
}

float GetTextWidth(const engine::Text& txtComponent, const std::string& message) {
    if (!txtComponent.Style().rich || message.find('<') == std::string::npos)
        return GetPreferredWidth(txtComponent, message);
    // Static, so the pattern is compiled once, on the first text that needs it.
    static const std::regex tags(RITCH_TEXT_REPLACE);
    return GetPreferredWidth(txtComponent, std::regex_replace(message, tags, ""));
}

float GetSpaceWidth(const engine::Text& txtComponent) {
    return GetTextWidth(txtComponent, "m m") - GetTextWidth(txtComponent, "mm");
}

std::string GetHyphenationJpn(const engine::Text& txtComponent, std::string_view msg) {
    const float room = txtComponent.GetObject().Size().x;
    const float spaceWidth = GetSpaceWidth(txtComponent);
    std::string broken;
    float lineWidth = 0;
    for (const std::string& word : GetWordList(msg)) {
        // A line feed stays joined to Latin text after it, as in "\nabc", so the count must
        // restart before the width of such a piece is added.
        if (word.starts_with('\n'))
            lineWidth = 0;
        const float width = GetTextWidth(txtComponent, word);
        lineWidth += width + (word == " " ? spaceWidth : 0);
        // With room for 100 and 80 used, a piece of 30 makes 110: the line feed goes before it and
        // the new line starts at 30. An exact fit stays. A piece of 120 leaves the count above the
        // room, so the next piece breaks again.
        if (lineWidth > room) {
            broken += '\n';
            lineWidth = width;
        }
        broken += word;
        if (word.ends_with('\n'))
            lineWidth = 0;
    }
    return broken;
}

namespace {

bool IsInk(const engine::TextLayout::Glyph& glyph) {
    return !glyph.isTag && glyph.character > U' ' && glyph.character != U'\u200b';
}

/// The last glyph that shows, if there is one.
const engine::TextLayout::Glyph* LastInk(const engine::TextLayout& layout) {
    // The result points into the layout's own glyphs and must not be kept longer than the layout.
    const auto& glyphs = layout.Glyphs();
    const auto last = std::ranges::find_if(glyphs.rbegin(), glyphs.rend(), IsInk);
    return last == glyphs.rend() ? nullptr : &*last;
}

} // namespace

bool IsWrappedEastAsian(const engine::TextLayout& layout) {
    const engine::TextLayout::Glyph* last = LastInk(layout);
    // Line numbers start at 0. Going by the last visible glyph, a trailing line feed or space does
    // not make a text count as wrapped.
    return last && last->line > 0 && std::ranges::any_of(layout.Glyphs(), [](const auto& glyph) {
               return glyph.character >= FirstEastAsianCharacter;
           });
}

bool EndsWithLoneCharacter(const engine::TextLayout& layout) {
    if (!IsWrappedEastAsian(layout))
        return false;
    // The check above guarantees a last visible glyph, so LastInk is not null here.
    const auto counts = [line = LastInk(layout)->line](const engine::TextLayout::Glyph& glyph) {
        return glyph.line == line && IsInk(glyph) && !CHECK_HYP_FRONT(glyph.character);
    };
    // A last line "す。" counts 1 and "です。" counts 2. A line of nothing but such marks counts 0 and
    // is reported too.
    return std::ranges::count_if(layout.Glyphs(), counts) <= 1;
}

char32_t MarkBeginningLine(const engine::TextLayout& layout) {
    if (!IsWrappedEastAsian(layout))
        return 0;
    int line = 0;
    for (const engine::TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!IsInk(glyph) || !glyph.drawn || glyph.line == line)
            continue;
        line = glyph.line;
        if (ClosingMarks.find(glyph.character) != std::u32string_view::npos)
            return glyph.character;
    }
    return 0;
}

bool CanShowTextWithinRange(const engine::Text& txtComponent) {
    return CanShowTextWithinRange(txtComponent, txtComponent.GetText());
}

bool CanShowTextWithinRange(const engine::Text& txtComponent, std::string_view text) {
    // Measures a layout built for this call, so a caller can try a text without setting it on the
    // label.
    return engine::TextLayout(text, txtComponent.Style(), txtComponent.GetObject().LocalRect()).Fits();
}

void GrowToFit(engine::Object& box, const engine::Text& label) {
    const float step = label.FontSize();
    // A font size of zero would never change the height, hence the test of the step. The height is
    // checked before growing, so the box can end up to one step above the screen: 990 of 1000
    // grows to 1010 at size 20.
    while (step > 0 && box.Size().y < engine::Canvas::ScreenSize().y && !CanShowTextWithinRange(label))
        box.SetSizeDelta(box.SizeDelta() + engine::Vec2(0, step));
}

} // namespace TextExtentions
