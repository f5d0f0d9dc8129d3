/*
 * Covers how numbers and translated texts are turned into what the player reads. Bad patterns,
 * damaged language tables and unknown keys have to give some text back and not an error. The digit
 * type and the current language are shared state, set before the calls that depend on them.
 */
#include "app/AppDef.h"
#include "app/AppText.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

TEST(FormatText, LaysOutNumbersAndSurvivesBadPatterns) {
    EXPECT_EQ(FormatText("{0:#,0} {1:#,0} {2:#,0}", 0, -1234567, INT64_MIN), "0 -1,234,567 -9,223,372,036,854,775,808");
    // Rounding comes before trailing zeros are dropped: 9.96 becomes 10.0 and then 10, and -0.04
    // becomes 0 without a minus sign.
    EXPECT_EQ(FormatText("{0:0.#} {1:0.#} {2:0.#} {3:0.#}", 1.5f, 2.0f, 9.96, -0.04), "1.5 2 10 0");
    // Digits fill a grouped pattern from the right: 12345 is padded to 000000012345 and then split
    // into fours.
    EXPECT_EQ(FormatText("{0:00} {1:00} {1:0000-0000-0000}", 5, 12345), "05 12345 0000-0001-2345");
    EXPECT_EQ(FormatText("{{{0}}} {1} {x} {-1} } {0", "a"), "{a} {1} {x} {-1} } {0");
}

TEST(FormatDigit, AbbreviatesAboveAThousand) {
    AppDef::SetDigitType(static_cast<int>(AppDef::DigitType::Kiro));
    // Digits are cut off, not rounded, so 1299 gives 1.2k. A unit is kept up to and including 1000
    // of it, hence 1000k for a million.
    const std::pair<int64_t, const char*> cases[] = {
        {1000, "1000"}, {1299, "1.2k"}, {-2500, "-2.5k"}, {1'000'000, "1000k"}, {INT64_MAX, "9223.3q"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(AppDef::FormatDigit(number), text);
    EXPECT_TRUE(AppDef::SetDigitType(static_cast<int>(AppDef::DigitType::Alphabet)));
}

TEST(AppText, FollowsTheDeviceAndNeverFails) {
    engine::Platform::Current().deviceLanguage = "zh_TW.UTF-8";
    engine::resources::Override("Database/lang/game_text_ct", R"({"msg_advice06": "a\\nb&nbsp;c d"})");
    engine::resources::Override("Database/lang/game_text_es", "[");
    AppText::Instance().SetLanguage(static_cast<AppRes::Language>(77));
    // The second argument is added to the text's number, so msg_advice01 with 5 reads
    // msg_advice06. The table holds a backslash and an n, which become a line break; both the
    // entity and the plain space become U+00A0.
    EXPECT_EQ(AppRes::ToTextNoBreak(AppRes::Str::msg_advice01, 5), "a\nb\u00A0c\u00A0d");
    EXPECT_EQ(AppRes::ToText(AppRes::Str::name_boss, 1), "");
    AppText::Instance().SetLanguage(AppRes::Language::Spanish);
    EXPECT_EQ(AppText::GetStr("msg_advice06"), "");
}
