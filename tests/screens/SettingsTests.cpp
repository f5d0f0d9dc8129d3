/*
 * Checks that the settings popup edits a copy of what it was given and reports each change, and
 * that the help popup keeps the pages it has read. The settings test updates its expectation
 * alongside the taps, while the help test replaces the page texts beneath the popup.
 */
#include "app/AppText.h"
#include "engine/platform/Resources.h"
#include "screens/help/HelpPopup.h"
#include "screens/settings/ConfigPopup.h"
#include "tests/screens/WorldScene.h"

namespace {

using Settings = WorldScene;

TEST_F(Settings, ReportOnlyTheirOwnCopyAndMarkDeviceChanges) {
    auto& popup = The<ConfigPopup>();
    const SystemSetting given{.volumeSE = 0.33f, .volumeBGM = 1, .language = 99, .tutosteps = {1, 2}, .digitType = 1};
    // Language 99 is none of the choices: English appears selected, yet the 99 must come back
    // unchanged until a language is chosen.
    SystemSetting expected = given;
    std::vector<bool> flags;
    std::optional<SystemSetting> closedWith;
    popup.onChangeSetting = {this, [&](const SystemSetting& setting, bool isDeviceChange) {
                                 EXPECT_EQ(setting, expected);
                                 flags.push_back(isDeviceChange);
                             }};
    popup.ShowConfig(nullptr, given, {this, [&](const SystemSetting& setting) { closedWith = setting; }});
    Settle();
    // Drops whatever the opening reported, so that the flags count from the first tap.
    flags.clear();

    const auto tap = [&](const engine::Object& control) {
        Tap(control);
        Settle();
    };
    const auto languages = popup.GetObject().GetAllInChildren<SelectIndexButton>(false);
    ASSERT_EQ(languages.size(), AppRes::LanguageCount);
    EXPECT_TRUE(languages[0]->IsSelected());
    // Set before the tap, because the listener compares within it. A tap in the middle of the
    // slider means 0.5.
    expected.volumeBGM = 0.5f;
    tap(At("sliderBGM"));
    expected.isLowRender = true;
    tap(At("tglLowRender"));
    expected.language = 5;
    tap(languages[4]->GetObject());
    EXPECT_TRUE(languages[4]->IsSelected() && !languages[0]->IsSelected());
    tap(*popup.GetObject().Find("btnClose"));

    // The render toggle is marked as a device change, and so is the report made on closing.
    EXPECT_EQ(flags, (std::vector{false, true, false, true}));
    EXPECT_EQ(closedWith, expected);
}

TEST_F(Settings, HelpKeepsItsPagesAndTriesAMissingOneAgain) {
    auto& popup = The<HelpPopup>();
    engine::resources::Override("Help/help01_en", std::nullopt);
    engine::resources::Override("Help/tutorial_en", "first");
    engine::resources::Override("Help/tutorial_es", "primero");
    popup.ShowHelp(nullptr);
    EXPECT_EQ(TextOf(popup, "helpText"), "");

    engine::resources::Override("Help/help01_en", "found");
    // This change must not be seen: the page was read at the first opening and kept. Only the page
    // that could not be found is read again.
    engine::resources::Override("Help/tutorial_en", "second");
    popup.Hide();
    Settle();
    popup.ShowHelp(nullptr);
    Settle();
    EXPECT_EQ(TextOf(popup, "helpText"), "found");
    EXPECT_FALSE(At("btnTutoTips").IsActive());
    Tap(At("tabTutorial"));
    Settle();
    EXPECT_EQ(TextOf(popup, "helpText"), "first");
    EXPECT_TRUE(At("btnTutoTips").IsActive());

    AppText::Instance().SetLanguage(AppRes::Language::Spanish);
    popup.OnChangeLanguage(AppRes::Language::Spanish);
    EXPECT_EQ(TextOf(popup, "helpText"), "primero");
}

} // namespace
