/*
 * Turns UTF-8 text into one glyph for each decoded character, styled and measured but without a
 * position. StyleGlyphs walks the characters once; at a `<` it lets Tags try what follows, and the
 * tops of the Tags stacks style the characters from there on. The characters of a tag stay in the
 * result, undrawn and without width, so that glyph indices match character indices.
 */
#include "engine/text/RichText.h"

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

#include <charconv>

namespace engine {
namespace {

// Bounds the search for the closing bracket, so that a text full of `<` is not scanned to its end
// for each. The `>` itself counts, which leaves 23 characters for the tag.
constexpr std::size_t LongestTag = 24;
constexpr float SpacesInTab = 4;

// Succeeds only if the number takes up the whole text: `12px` and an empty text both give none.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"white", "#ffffff"}, {"black", "#33261f"},  {"red", "#e2543e"},    {"green", "#62b04a"},
        {"blue", "#3f8fe0"},  {"yellow", "#ffc93c"}, {"orange", "#f08a2c"}, {"grey", "#8c8178"}};
    for (const auto& [name, code] : Names)
        text = text == name ? code : text;
    // A name has become its code by now. The length check also keeps the digits within 32 bits.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const auto number = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!number)
        return std::nullopt;
    // Six digits get an opaque alpha: `#ff0000` becomes 0xff0000ff. Eight digits end in their own.
    const std::uint32_t rgba = text.size() == 7 ? *number << 8 | 0xff : *number;
    const auto channel = [rgba](int shift) { return float(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open.
struct Tags {
    /// Takes what stands between the angle brackets; false if it is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color="))
            return Open(colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) {
            const auto size = ParseNumber<float>(tag.substr(5));
            // An empty optional compares less than any number and NaN is not above 0, so neither
            // opens a tag.
            return size > 0 && size < 1000 && Open(sizes, size);
        }
        if (tag == "b" || tag == "i")
            return Open(tag == "b" ? bolds : italics, std::optional(true));
        return (tag == "/b" && Close(bolds)) || (tag == "/i" && Close(italics)) || (tag == "/size" && Close(sizes)) ||
               (tag == "/color" && Close(colors));
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (stack.empty())
            return false;
        stack.pop_back();
        return true;
    }

    // One stack for each property, so tags of different kinds may overlap: after `<b><i></b>` the
    // italics stay on.
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds, italics;
};

bool HasInk(char32_t c) {
    return c > U' ' && c != U'\u00a0' && c != U'\u3000' && (c < U'\u2000' || c > U'\u200b');
}

float AdvanceOf(char32_t c, bool bold) {
    if (c == U'\t')
        return Font::Advance(U' ', bold) * SpacesInTab;
    return c < U' ' || c == U'\u200b' ? 0 : Font::Advance(c == U'\u00a0' ? U' ' : c, bold);
}

} // namespace

std::vector<TextLayout::Glyph> StyleGlyphs(std::string_view text, const TextStyle& style) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<TextLayout::Glyph> glyphs(characters.size());
    Tags tags;
    for (std::size_t i = 0, tagEnd = 0; i < characters.size(); ++i) {
        if (style.rich && characters[i] == U'<') {
            const auto ahead = std::u32string_view(characters).substr(i + 1, LongestTag);
            const std::size_t length = ahead.find(U'>');
            // For `<b>` at index 0 the length is 1 and tagEnd becomes 3, so glyphs 0 to 2 are the
            // tag.
            if (length != ahead.npos && tags.Apply(EncodeUtf8(ahead.substr(0, length))))
                tagEnd = i + length + 2;
        }
        TextLayout::Glyph& glyph = glyphs[i];
        glyph.character = characters[i];
        glyph.size = tags.sizes.empty() ? style.size : tags.sizes.back();
        glyph.color = tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back());
        glyph.bold = style.bold || !tags.bolds.empty();
        glyph.italic = style.italic || !tags.italics.empty();
        glyph.isTag = i < tagEnd;
        glyph.drawn = !glyph.isTag && HasInk(glyph.character);
        glyph.advance = glyph.isTag ? 0 : AdvanceOf(glyph.character, glyph.bold) * glyph.size;
    }
    return glyphs;
}

} // namespace engine
