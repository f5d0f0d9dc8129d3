#pragma once

#include "app/AppRes.h"
#include "app/SingletonBase.h"
#include "engine/core/Event.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

/// The language tables, each loaded when first needed and then kept. A lookup never fails: a missing key, table or
/// resource gives the empty text.
class AppText : public SingletonBase<AppText> {
public:
    AppRes::Language language() const { return m_Language; }
    /// A number that names no language, as a damaged setting may hold, means the device's.
    void SetLanguage(AppRes::Language language);
    static AppRes::Language DeviceLanguage();

    static std::string GetStr(std::string_view key);
    /// By the number of an `AppRes::Str` member.
    static std::string GetStr(int keyNumber);
    static std::string GetStrNoBreak(std::string_view key);
    static std::string GetStrNoBreak(int keyNumber);

    /// What stands between two words: a space, or nothing in Japanese and Chinese.
    static const char* WordGap();

    engine::Event<> onLanguageChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    void OnInit() override { SetLanguage(DeviceLanguage()); }
    static Table LoadString(AppRes::Language language);

    std::array<Table, AppRes::LanguageCount> m_AppTexts;
    AppRes::Language m_Language = AppRes::Language::Default;
};
