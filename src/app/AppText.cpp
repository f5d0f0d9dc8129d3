/*
 * Chooses the language, loads its table and answers lookups from it. `SetLanguage` settles the
 * language first, then fills that language's slot, sets the font region and raises the event last,
 * so listeners already read the new texts. The static lookups go through the singleton's current
 * language, and the variants by number first turn the number into a key.
 */
#include "app/AppText.h"

#include "app/IListExtensions.h"
#include "app/StringExtensions.h"
#include "engine/core/Value.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "engine/text/Font.h"

#include <algorithm>

using AppRes::Language;

void AppText::SetLanguage(Language language) {
    m_Language = AppRes::IsValid(language) ? language : DeviceLanguage();
    // An empty table counts as not loaded, so a language whose load failed is tried again the next
    // time it is set.
    if (Table& table = m_AppTexts[static_cast<size_t>(m_Language)]; table.empty())
        table = LoadString(m_Language);

    using Region = engine::Font::Region;
    engine::Font::SetRegion(m_Language == Language::ChineseSimplified    ? Region::SimplifiedChinese
                            : m_Language == Language::ChineseTraditional ? Region::TraditionalChinese
                                                                         : Region::Japanese);
    onLanguageChanged.Raise();
}

Language AppText::DeviceLanguage() {
    const std::string_view locale = engine::Platform::Current().deviceLanguage;
    // `zh-Hant-TW` gives `zh`; without a separator, `find_first_of` returns `npos` and the whole
    // locale is kept.
    const std::string_view tongue = locale.substr(0, locale.find_first_of("_-.@"));
    if (tongue == "ja")
        return Language::Japanese;
    if (tongue == "es")
        return Language::Spanish;
    if (tongue != "zh")
        return Language::English;
    constexpr std::string_view traditional[] = {"TW", "HK", "MO", "Hant"};
    const auto mentions = [&](std::string_view part) { return locale.find(part) != locale.npos; };
    // `Hans` outweighs a region: `zh-Hans-HK` is Simplified though it names HK, `zh-HK` is
    // Traditional, and plain `zh` is Simplified.
    return std::ranges::any_of(traditional, mentions) && !mentions("Hans") ? Language::ChineseTraditional
                                                                           : Language::ChineseSimplified;
}

AppText::Table AppText::LoadString(Language language) {
    const auto json = engine::resources::Read(AppRes::ToLangFile(language));
    if (!json)
        return {};
    try {
        const engine::Value texts = engine::Value::Parse(*json);
        Table table;
        for (const auto& [key, text] : texts.AsMap()) {
            using namespace StringExtensions;
            // The tables spell a line break as a backslash and an n, so these two characters
            // become one real newline here.
            table[key] = Replace(Replace(text.AsString(), "\\n", "\n"), "&nbsp;", NoBreakSpace);
        }
        return table;
    } catch (const engine::DataError&) {
        // The table filled so far is dropped, so a damaged file gives no texts rather than some.
        return {};
    }
}

std::string AppText::GetStr(std::string_view key) {
    const AppText& self = Instance();
    const Table& table = self.m_AppTexts[static_cast<size_t>(self.m_Language)];
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : "";
}

std::string AppText::GetStr(int keyNumber) {
    const auto keys = AppRes::StrKeys();
    return IListExtensions::IsDefinedAt(keys, keyNumber) ? GetStr(keys[static_cast<size_t>(keyNumber)]) : "";
}

std::string AppText::GetStrNoBreak(std::string_view key) {
    return StringExtensions::ToNoBreak(GetStr(key));
}

std::string AppText::GetStrNoBreak(int keyNumber) {
    return StringExtensions::ToNoBreak(GetStr(keyNumber));
}

const char* AppText::WordGap() {
    const AppRes::Language current = Instance().language();
    return current == AppRes::Language::English || current == AppRes::Language::Spanish ? " " : "";
}
