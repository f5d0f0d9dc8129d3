/*
 * Checks how rich text is broken into lines, cut, aligned and measured, and which characters the
 * fonts can draw. A layout is built from a text, a style and a box, then read back glyph by glyph.
 * Tests about fitting size the box from the preferred sizes of a text, so they hold without naming
 * font metrics.
 */
#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const TextStyle Style{.size = 10, .align = {0, 1}};

/// What is drawn, with "|" between the lines.
std::string Shown(const TextLayout& layout) {
    std::u32string shown;
    for (int line = 0; const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (!glyph.drawn)
            continue;
        shown.append(glyph.line - std::exchange(line, glyph.line), U'|');
        shown += glyph.character;
    }
    return EncodeUtf8(shown);
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    // The no-break space ties "two" to "one", so both move down although "two" alone would fit.
    // The full stop may not begin a line and takes the character before it along; the opening
    // bracket may not end one. Tags that are malformed or close nothing stay as plain text.
    const struct {
        const char *text, *widest, *expected;
    } cases[] = {
        {"one two one", "one two", "onetwo|one"},
        {"one two\u00a0one", "one two o", "one|twoone"},
        {"0000000", "000", "000|000|0"},
        {"a\n\nb", "abc", "a||b"},
        {"あいうえお", "あいう", "あいう|えお"},
        {"あいう。え", "あいう", "あい|う。え"},
        {"あい「う」", "あいう", "あい|「う」"},
        {"<color=#ff0000>one</color> <i>two</i>", "one two", "onetwo"},
        {"1<2 </b> <size=x>", "1<2 </b> <size=x>", "1<2</b><size=x>"},
    };
    for (const auto& [text, widest, expected] : cases)
        EXPECT_EQ(Shown({text, Style, {0, 0, TextLayout::PreferredWidth(widest, Style), 100}}), expected);
}

TEST(TextLayout, CountsEveryCharacterOfTheLinesThatFit) {
    const char* text = "<b>é</b> 金\nnext";
    const float height = TextLayout::PreferredHeight(text, Style, 100);
    EXPECT_TRUE(TextLayout(text, Style, {0, 0, 100, height}).Fits());
    EXPECT_TRUE(TextLayout("", Style, {}).Fits());

    TextStyle truncating = Style;
    truncating.truncate = true;
    const TextLayout cut(text, truncating, {0, 0, 100, height - 1});
    // Indices count the characters of the source, tags included: é is 3, 金 is 9 and the line break
    // 10, which makes 11 before "next".
    EXPECT_EQ(cut.VisibleCount(), 11);
    EXPECT_EQ(Shown(cut), "é金");
    EXPECT_EQ(cut.Glyphs()[9].character, U'金');
    EXPECT_TRUE(cut.Glyphs()[3].bold && !cut.Glyphs()[9].bold);
}

TEST(TextLayout, AlignsInItsBox) {
    const auto penAt = [](TextAlign align) {
        return TextLayout("金", {.size = 10, .align = align}, {-50, -20, 100, 40}).Glyphs()[0].position;
    };
    EXPECT_FLOAT_EQ(penAt({0, 1}).x, -50);
    // The glyph is 10 wide, which leaves 90 of the box's 100 to share out: -50 + 0.5 * 90 = -5.
    EXPECT_FLOAT_EQ(penAt({0.5f, 1}).x, -5);
    EXPECT_FLOAT_EQ(penAt({1, 1}).x, 40);
    EXPECT_FLOAT_EQ(penAt({0, 1}).y - penAt({0, 0}).y, 40 - 10 * TextLayout::LineHeight);
}

TEST(TextLayout, InkIsWhatTheGlyphsCover) {
    const auto ink = [](const char* text, float outline = 0) {
        return TextLayout(text, {.size = 10, .wrap = false}, {}).Ink(outline);
    };
    const TextLayout eight("8", {.size = 10, .wrap = false}, {});
    const float baseline = eight.Glyphs()[0].position.y;
    const Rect digit = ink("8").value(), dash = ink("-").value(), pair = ink("88").value();
    EXPECT_NEAR(digit.y, baseline, 0.3f);
    EXPECT_NEAR(digit.height, 7, 1.5f);
    EXPECT_GT(dash.y, digit.y + 2);
    EXPECT_LT(dash.Max().y, digit.Max().y - 2);
    // The second digit starts one advance after the first, so the ink grows by exactly that.
    EXPECT_NEAR(pair.width, digit.width + eight.Glyphs()[0].advance, 0.2f);
    EXPECT_NEAR(pair.Center().x, 0, 0.2f);

    const Rect outlined = ink("8", 0.5f).value();
    // The outline adds 0.5 on every side, hence 1 to the width.
    EXPECT_FLOAT_EQ(outlined.width, digit.width + 1);
    EXPECT_FLOAT_EQ(outlined.y, digit.y - 0.5f);
    EXPECT_FALSE(ink(" ").has_value());
    EXPECT_FALSE(ink("").has_value());
}

TEST(Font, CoversAllLanguagesInTheirOwnForms) {
    for (const char32_t character : std::u32string_view(U"Añ¿あ働们們"))
        EXPECT_TRUE(Font::HasGlyph(character)) << int(character);
    EXPECT_FALSE(Font::HasGlyph(U'\U0001f600'));

    std::set<std::vector<std::uint32_t>> forms;
    for (const auto region :
         {Font::Region::SimplifiedChinese, Font::Region::TraditionalChinese, Font::Region::Japanese}) {
        Font::SetRegion(region);
        // Equal pictures collapse in the set, so three entries mean that each region draws its own
        // form.
        forms.insert(Font::Rasterise(U'骨', false, false, 32, 0).pixels.data);
    }
    EXPECT_EQ(forms.size(), 3u);
}

} // namespace
