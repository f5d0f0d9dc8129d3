/*
 * Checks how texts are split, broken into lines, measured, shortened, spaced and set with
 * pictures. Label makes a text of a chosen size whose Japanese characters are 10 wide, so a width
 * of 35 holds three; tests then set a text or a size and read back the broken text or the layout.
 */
#include "app/AppText.h"
#include "engine/core/Utf8.h"
#include "tests/ui/GalleryTest.h"
#include "ui/panels/HintPanel.h"
#include "ui/text/EmojiText.h"
#include "ui/text/TextEllipsis.h"
#include "ui/text/TextExtentions.h"
#include "ui/text/UITextSpacer.h"

namespace {

class Texts : public GalleryTest {
protected:
    /// A label whose font size, and so the width of a Japanese character, is 10.
    template <class T>
    static T& Label(engine::Vec2 size) {
        auto& label = engine::Object::Create("label", &At("canvas")).Add<T>();
        label.GetObject().SetSize(size);
        label.SetFontSize(10);
        return label;
    }

    static std::vector<engine::Image*> Pictures(const EmojiText& label) {
        return label.GetObject().GetAllInChildren<engine::Image>();
    }
};

TEST(WordList, KeepsTogetherWhatMustNotBeSplit) {
    // An opening bracket goes with the next character and 。 with the one before. A space joins the
    // Latin word after it but stands alone before Japanese. Put together again, the pieces give
    // the whole text.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"hello world", {"hello", " world"}},
        {"あいう。えお", {"あ", "い", "う。", "え", "お"}},
        {"「あ」です。", {"「あ", "」", "で", "す。"}},
        {"Lv.10 です", {"Lv.10", " ", "で", "す"}},
        {"A-1", {"A", "-1"}},
        {"", {}},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(TextExtentions::GetWordList(text), words) << text;
}

TEST_F(Texts, JapaneseBreaksByTheRulesAndAgainForANewWidth) {
    auto& label = Label<UIText>({35, 100});
    // 「 may not end a line, so あい「う breaks before it; う。 is one piece, so あいう。え breaks after い. A
    // word wider than the line gets a break before it even at the very start.
    const std::pair<const char*, const char*> cases[] = {{"あ\nいうえ", "あ\nいうえ"},
                                                         {"Merchants", "\nMerchants"},
                                                         {"あい「う", "あい\n「う"},
                                                         {"あいう。え", "あい\nう。え"}};
    for (const auto& [text, broken] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.GetText(), broken);
    }
    label.GetObject().SetSize({45, 100});
    // Four characters fit now. The old break after い is gone, so the text is broken afresh from
    // what was set, not from the broken one.
    EXPECT_EQ(label.GetText(), "あいう。\nえ");
}

TEST_F(Texts, ALoneCharacterOnTheLastLineIsFoundOnlyInWrappedEastAsianTexts) {
    // Three Japanese characters to a line.
    auto& label = Label<engine::Text>({35, 100});
    struct Case {
        const char* text;
        bool isWrapped, isLone;
    };
    // Seven characters make lines of 3, 3 and 1, so the last is alone; eight leave two. A line
    // break counts as wrapping when text follows it, and tags do not count as characters.
    const Case cases[] = {
        {"あいうえおかきくす。", true, true},
        {"あいうえおかきす。", true, false},
        {"あいうえおかき", true, true},
        {"あいうえおかきく", true, false},
        {"あいう", false, false},
        {"あいう\n", false, false},
        {"あい\nう", true, true},
        {"abcdefgh i", false, false},
        {"あいうえおLv.1", true, false},
        {"あいうえおか<b>き</b>", true, true},
    };
    for (const auto& [text, isWrapped, isLone] : cases) {
        label.SetText(text);
        EXPECT_EQ(TextExtentions::IsWrappedEastAsian(label.GetLayout()), isWrapped) << text;
        EXPECT_EQ(TextExtentions::EndsWithLoneCharacter(label.GetLayout()), isLone) << text;
    }
}

TEST_F(Texts, AClosingMarkThatBeginsALineIsFoundWhereTheBreakingLetsItThrough) {
    // Three Japanese characters to a line, broken as the game breaks them.
    auto& label = Label<UIText>({35, 100});
    // ： and ， are let through to the start of the second line, while 。 is kept with う. A mark that
    // begins the whole text does not count, as no break put it there; 0 means that none was found.
    const std::pair<const char*, char32_t> cases[] = {
        {"あいう：えお", U'：'}, {"あいう，えお", U'，'}, {"あい\n」うえ", U'」'}, {"あいう。えお", 0},
        {"：あいう", 0},         {"あいう「えお", 0},     {"あいう\nLv.1", 0},     {"abc: def ghi", 0},
    };
    for (const auto& [text, mark] : cases) {
        label.SetText(text);
        EXPECT_EQ(TextExtentions::MarkBeginningLine(label.GetLayout()), mark) << text << " as " << label.GetText();
    }
}

TEST_F(Texts, AKeyFollowsTheLanguageUntilATextIsSet) {
    engine::Text& caption = The<UIText>("btnGrey/caption");
    EXPECT_EQ(caption.GetText(), "Cancel");
    AppText::Instance().SetLanguage(AppRes::Language::Spanish);
    EXPECT_EQ(caption.GetText(), "Cancelar");

    // From here the key no longer rules: if it did, the change back to English would give
    // "Cancel".
    caption.SetText("Mine");
    AppText::Instance().SetLanguage(AppRes::Language::English);
    EXPECT_EQ(caption.GetText(), "Mine");
}

TEST_F(Texts, EllipsisEndsEvenWhenTheDotsDoNotFit) {
    auto& label = Label<engine::Text>({42, 14});
    label.GetObject().Add<TextEllipsis>();
    label.SetText("あいうえおか");
    EXPECT_EQ(label.GetText(), "あいう...");
    // No line fits into a height of 1, so the shortening has to stop once the dots alone are left.
    label.GetObject().SetSize({42, 1});
    EXPECT_EQ(label.GetText(), "...");
}

TEST_F(Texts, SpacingRealignsAndWraps) {
    auto& label = Label<engine::Text>({40, 50});
    auto& spacer = label.GetObject().Add<UITextSpacer>();
    spacer.SetHorizontalOverflow(UITextSpacer::WrapMode::Wrap);
    spacer.SetTextSpacing(8);
    label.SetText("あいう\n\n");
    const auto& glyphs = label.GetLayout().Glyphs();
    // Glyphs advance by 10 + 8. Two take 28 and, centred, start at -14; a third would need 46 of
    // the 40, so it goes to the next line, 10 lower, where its own width of 10 starts at -5.
    EXPECT_FLOAT_EQ(glyphs[0].position.x, -14);
    EXPECT_FLOAT_EQ(glyphs[1].position.x, 4);
    EXPECT_EQ(glyphs[2].position, engine::Vec2(-5, glyphs[0].position.y - 10));
}

TEST_F(Texts, EmojiSitOnTheirLinesAndGoWithTheirText) {
    auto& label = The<EmojiText>("lblHint");
    label.GetObject().Parent()->SetSize({124, 40});
    label.SetText("<b>a</b> [iinf][none]\n[iinf]");
    runtime.Step();
    // A known name becomes one U+2001, which holds the picture's place; [none] names no picture
    // and stays as text.
    EXPECT_EQ(engine::DecodeUtf8(label.GetText()), U"<b>a</b> \u2001[none]\n\u2001");
    ASSERT_EQ(Pictures(label).size(), 2u);
    const auto& placeholder = label.GetLayout().Glyphs().back();
    const engine::Vec2 centre = Pictures(label)[1]->GetObject().LocalPosition();
    EXPECT_TRUE((engine::Rect{placeholder.position.x, placeholder.position.y, 6, 6}.Contains(centre)));

    for (const char* text : {"cut\n\n\n\n\n\n\noff [iinf]", ""}) {
        // A picture is put in first, so that finding none afterwards proves it was taken away.
        label.SetText("[iinf]");
        runtime.Step();
        label.SetText(text);
        runtime.Step();
        EXPECT_TRUE(Pictures(label).empty()) << text;
    }
}

TEST_F(Texts, ABalloonGrowsToHoldItsTextWithinBounds) {
    auto& panel = The<HintPanel>("pnlHint");
    auto& label = The<EmojiText>("lblHint");
    const engine::Vec2 size = panel.GetObject().Size();

    panel.SetHintMessage("one\ntwo\nthree");
    EXPECT_TRUE(TextExtentions::CanShowTextWithinRange(label));
    EXPECT_GT(panel.GetObject().Size().y, size.y);
    panel.SetHintMessage(std::string(500, '\n') + "end");
    EXPECT_LT(panel.GetObject().Size().y, 330);
    panel.SetHintMessage("short");
    // Equal to the first size, so growth is worked out from that one and not from the last.
    EXPECT_EQ(panel.GetObject().Size(), size);
}

} // namespace
