/*
 * Checks the way from SVG drawings to packed pages of pixels: loading sheets, drawing their
 * symbols, placing the pictures and encoding the pages. The `Art` tests write small drawings into
 * a folder of their own, while the banner test measures the contrast of a shipped picture.
 */
#include "tools/content/Baker.h"
#include "tools/content/art/Atlas.h"
#include "tools/content/art/Rasterise.h"
#include "tools/content/art/SpriteSheet.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

using engine::Pixels;

namespace {

// Holds a temporary folder for the length of one test; the process id in its name keeps test
// processes that run side by side out of each other's files.
class Art : public testing::Test {
protected:
    Art() { std::filesystem::create_directories(folder); }
    ~Art() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& file, const std::string& attributes, const std::string& content) {
        std::ofstream(folder / file) << "<svg data-atlas=\"ui\" data-ppu=\"4\" " << attributes << ">\n"
                                     << content << "</svg>";
    }

    const std::filesystem::path folder = testing::TempDir() + "art" + std::to_string(getpid());
};

TEST_F(Art, ASymbolIsDrawnWithIncludedShapesAndItsOwnStyles) {
    Write("base.svg", "",
          R"(<style>.a { fill: blue }</style><defs><rect id="dot" class="a" width="2" height="2"/></defs>)");
    Write("coins.more.svg", R"(data-include="base" data-pivot="0 0")",
          R"(<style>.a { fill: red }</style>
             <symbol id="dot" viewBox="-2 -6 4 8" data-scale="2"><use href="#dot"/></symbol>)");
    // Sheet 0 is base.svg. This one has two inputs, itself and the base it includes, and its
    // sprites take the file's name only up to the first dot.
    const SpriteSheet sheet = SpriteSheet::LoadAll(folder).at(1);
    EXPECT_EQ(sheet.inputs.size(), 2u);
    EXPECT_EQ(sheet.sprites.at(0).name, "coins/dot");
    // The origin lies 2 from the left of the viewBox and 6 from its top, so 8 - 6 = 2 from the
    // bottom: the pivot counts upwards, in unscaled units.
    EXPECT_EQ(sheet.sprites[0].pivot, glm::vec2(2, 2));

    // At scale 2 the 4 x 8 box becomes 8 x 16 pixels. The 2 x 2 square at the origin starts at ((0
    // + 2) * 2, (0 + 6) * 2) = (4, 12) and covers 4 x 4 of them. It is red, held in the lowest
    // byte below an alpha in the highest, as the sheet's own style beats the included blue.
    const Pixels picture = Rasterise(sheet).at(0);
    EXPECT_EQ(picture.height, 16);
    EXPECT_EQ(picture.At(4, 12), 0xff0000ff);
    EXPECT_EQ(std::ranges::count(picture.data, 0u), 8 * 16 - 4 * 4);
}

TEST_F(Art, FaultsNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="a"/>)", "bad.svg:2: viewBox is missing"},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-border="1 1"/>)", "bad.svg:2: data-border takes 4"},
        {R"(<symbol id="a" viewBox="0 0 4000 4"/>)", "bad.svg:2: a is over"},
        {R"(<symbol id="a" viewBox="0 0 4 4"><use href="#b"/></symbol>)",
         "bad.svg:2: this <symbol> uses the unknown #b"},
        {"<symbol><g>\n</symbol>", "bad.svg:3: </symbol> does not match"},
        {R"(<symbol id="a" viewBox="0 0 4 4"/><symbol id="a" viewBox="0 0 4 4"/>)", "a second sprite is named bad/a"},
    };
    for (const auto& [content, message] : cases) {
        Write("bad.svg", "", content);
        EXPECT_THAT([&] { SpriteSheet::LoadAll(folder); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

TEST(Atlas, SpillsOntoNewPagesExtrudesEdgesAndSurvivesEncoding) {
    // The two large pictures do not fit on one page together; the tiny one has two different
    // pixels, to tell its left edge from its right.
    std::vector<Pixels> pictures{{1500, 1100}, {1500, 1100}, {2, 1}};
    pictures[2].data = {1, 2};
    const Atlas atlas(pictures);
    ASSERT_EQ(atlas.pages.size(), 2u);

    const auto [page, x, y] = atlas.places[2];
    const std::string bytes = atlas.pages[page].Encode();
    std::string_view unread = bytes;
    const Pixels decoded = Pixels::Decode(unread);
    EXPECT_TRUE(decoded.data == atlas.pages[page].data);
    // The place is that of the picture itself, and its edge pixels are repeated around it, corners
    // included: the left one up and to the left, the right one just past the width of 2 and below
    // the height of 1.
    EXPECT_EQ(decoded.At(x - 1, y - 1), 1u);
    EXPECT_EQ(decoded.At(x + 2, y + 1), 2u);

    unread = std::string_view(bytes).substr(0, bytes.size() - 1);
    EXPECT_THROW(Pixels::Decode(unread), std::runtime_error);
}

// The outcome banners spend two of their three seconds fading in and out, so their word must still read while they
// are well see-through: over the evening sky where one was found faint, the brightest tenth of the word's box (its
// face) against its darkest tenth (its ink) by at least 3:1, the grade that the audit asks of a text.
TEST(Banners, TheDefeatWordReadsWhileItFades) {
    const std::vector<SpriteSheet> sheets = SpriteSheet::LoadAll(SOURCE_DIR "/content/art");
    const auto sheet = std::ranges::find_if(sheets, [](const SpriteSheet& s) { return s.file.stem() == "logos"; });
    ASSERT_NE(sheet, sheets.end());
    const auto sprite = std::ranges::find(sheet->sprites, "logos/failure", &SpriteSource::name);
    ASSERT_NE(sprite, sheet->sprites.end());
    // Pictures come in the order of the sheet's sprites, so the sprite's position picks its
    // picture.
    const Pixels banner = Rasterise(*sheet).at(std::size_t(sprite - sheet->sprites.begin()));

    // Undoes the sRGB curve, as luminance is a weighted sum of linear light. It takes a double
    // because blended channels are fractions.
    const auto linear = [](double byte) {
        const double c = byte / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double sky[] = {216, 136, 146};
    // The word stands in the middle of the picture, between these shares of its width and height.
    const int left = banner.width * 30 / 100, right = banner.width * 70 / 100;
    const int top = banner.height * 50 / 100, bottom = banner.height * 73 / 100;
    for (const double alpha : {1.0, 0.45}) {
        std::vector<double> luminances;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const std::uint32_t pixel = banner.At(x, y);
                const double coverage = alpha * (pixel >> 24) / 255;
                double rgb[3];
                // The pixel's colour is already multiplied by its own alpha, so only the fade is
                // applied to it. Opaque white at 0.45 over the sky's red of 216 gives 0.45 * 255 +
                // 0.55 * 216 = 233.55.
                for (int channel = 0; channel < 3; ++channel)
                    rgb[channel] = alpha * (pixel >> (8 * channel) & 0xff) + (1 - coverage) * sky[channel];
                luminances.push_back(0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]));
            }
        }
        std::ranges::sort(luminances);
        // Values a tenth in from either end, so that a few stray pixels do not decide the result.
        const double ink = luminances[luminances.size() / 10], face = luminances[luminances.size() * 9 / 10];
        // With an ink of 0.05 the face needs at least 0.25, as 0.30 / 0.10 = 3.
        EXPECT_GE((face + 0.05) / (ink + 0.05), 3) << "at alpha " << alpha;
    }
}

} // namespace
