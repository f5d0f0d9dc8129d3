#pragma once

#include "app/AppStr.h"
#include "app/FormatText.h"

#include <array>
#include <span>
#include <string>

/// Names the game's texts and sounds.
namespace AppRes {

enum class Language { English, Japanese, ChineseSimplified, ChineseTraditional, Spanish, Count, Default = English };
inline constexpr size_t LanguageCount = static_cast<size_t>(Language::Count);

enum class Sound {
    Select,
    Decide,
    Cancel,
    Focus,
    Coin,
    Register,
    ItemGet,
    Cure,
    Hit,
    BreakWood,
    BreakStone,
    BreakRock,
    Skill,
    Enhance,
    Miss,
    Boss,
    GoalArea,
    PassDay,
    Liberate,
    HappyEvent,
    Count
};

enum class BGM { InCamp, Explore, Result, Dying, Count };

/// The short name of each language, as it appears in file names.
inline constexpr std::array<const char*, LanguageCount> LanguageCodes = {"en", "jp", "cs", "ct", "es"};

/// The resource of each language's table.
inline constexpr std::array<const char*, LanguageCount> AppTexts = {
    "Database/lang/game_text_en", "Database/lang/game_text_jp", "Database/lang/game_text_cs",
    "Database/lang/game_text_ct", "Database/lang/game_text_es"};

/// Each language's pages: help, tutorial, credits, prologue. Both Chinese scripts share one prologue.
inline constexpr std::array<std::array<const char*, 4>, LanguageCount> PathHelpTexts = {{
    {"Help/help01_en", "Help/tutorial_en", "Help/help02_en", "Help/Prologue_en"},
    {"Help/help01_jp", "Help/tutorial_jp", "Help/help02_jp", "Help/Prologue_jp"},
    {"Help/help01_cs", "Help/tutorial_cs", "Help/help02_cs", "Help/Prologue_ct"},
    {"Help/help01_ct", "Help/tutorial_ct", "Help/help02_ct", "Help/Prologue_ct"},
    {"Help/help01_es", "Help/tutorial_es", "Help/help02_es", "Help/Prologue_es"},
}};

/// False for a number that names no language, as a damaged setting may hold.
constexpr bool IsValid(Language language) {
    return static_cast<size_t>(language) < LanguageCount;
}

/// The resource that holds a language's table.
const char* ToLangFile(Language language);

/// The key of every `Str` member, by number.
std::span<const std::string_view> StrKeys();

/// The text of the member numbered `key + offset` in the current language; empty when there is none.
std::string ToText(Str key, int offset = 0);
std::string ToTextNoBreak(Str key, int offset = 0);

/// The key's text used as the pattern of `FormatText`.
template <typename... Values>
std::string ToFormat(Str key, const Values&... values) {
    return FormatText(ToText(key), values...);
}

} // namespace AppRes
