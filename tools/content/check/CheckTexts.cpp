/*
 * Checks that the texts exist, fit the values filled into them and agree between languages. Fault
 * measures an English text against the number of values the code passes, for fixed keys and for
 * keys held in tables; CheckLanguage then compares each language with English, so the two together
 * cover all languages. Separate passes look at presents with several rewards, at ellipses and at
 * help pages. English must be present in data.texts, because it is fetched with at. The passes
 * only read the texts and report, so none needs the result of another.
 */
#include "app/AppRes.h"
#include "app/FormatText.h"
#include "data/TalentInfo.h"
#include "data/master/DBMQuest.h"
#include "tools/content/check/DesignChecks.h"

#include <algorithm>

namespace {

using Row = DesignData::Row;
using Placeholders = std::set<int>;
using enum AppRes::Str;

constexpr const char* English = "en";

/// The fixed texts that the code fills in, with the number of values it passes. All others are shown as they stand.
const std::map<AppRes::Str, int> ValueCounts = {{format_time_hm, 2},
                                                {format_time_ms, 2},
                                                {format_time_min, 1},
                                                {format_x_num, 1},
                                                {format_day, 1},
                                                {format_days, 1},
                                                {count_day, 1},
                                                {deck, 1},
                                                {do_lvup, 1},
                                                {share_def_msg, 1},
                                                {msg_join_chara, 1},
                                                {msg_quest_achieve_notice, 1},
                                                {msg_lock_building, 1},
                                                {msg_unlock_function, 1},
                                                {msg_unlock_enchant, 1},
                                                {msg_get_title, 1},
                                                {msg_industry_lvup, 1},
                                                {msg_get_merchant_skill, 1},
                                                {msg_craft_condition_industry, 1},
                                                {msg_craft_condition_town_lv, 2},
                                                {box_ad_rest, 2},
                                                {msg_remove_slot, 2},
                                                {msg_page_not_opened, 1}};

// Collects the numbers that follow an opening brace, each once: "{0} of {1}, {0}" gives 0 and 1.
// The search goes on two characters further, so a doubled brace is passed as a pair and "{{0}"
// gives nothing.
Placeholders PlaceholdersOf(const std::string& text) {
    Placeholders numbers;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 2)) {
        // A brace at the very end is no problem, as a std::string reads as a null character at its
        // size. atoi stops at the first character that is no digit, so "{0:#,0}" counts as 0.
        if (text[at + 1] >= '0' && text[at + 1] <= '9')
            numbers.insert(std::atoi(&text[at + 1]));
    }
    return numbers;
}

/// What is wrong with the English text of a key to which the code passes `passed` values; empty when nothing is.
std::string Fault(const DesignData& data, const std::string& key, int passed, bool mustUseAll) {
    const auto text = data.texts.at(English).find(key);
    if (text == data.texts.at(English).end())
        return "there is no text \"" + key + "\"";
    const Placeholders used = PlaceholdersOf(text->second);
    // The set is sorted, so its last element is the highest number. With 2 values passed, 0 and 1
    // are allowed and "{2}" is a fault.
    const bool usesOthers = !used.empty() && *used.rbegin() >= passed;
    // Once no number is too high, a set as large as passed must hold every number below it. With 2
    // values, "{0}" alone is a fault only if all must be used.
    if (usesOthers || (mustUseAll && std::ssize(used) != passed))
        return FormatText("the placeholders of \"{0}\" do not fit the {1} values that the code passes", key, passed);
    return "";
}

// Gives the number of values on offer for a quest's texts. CheckTableKeys treats it as an upper
// limit, so a quest text may leave some of them out.
int ValuesOfQuest(const Row& quest) {
    switch (static_cast<DBMQuest::QuestType>(quest["quest_type"])) {
    case DBMQuest::QuestType::LiberateWorld: return 1;
    case DBMQuest::QuestType::KillEnemy:
    case DBMQuest::QuestType::KillBoss: return 2;
    default: return 4;
    }
}

void CheckFixedKeys(DesignData& data) {
    int number = 0;
    for (const std::string_view key : AppRes::StrKeys()) {
        // The counter turns the position of a key into its Str value, so StrKeys must list the
        // keys in the order of the enum, starting at 0. A key that ValueCounts does not know is
        // taken to get no values, and any numbered placeholder in it is reported.
        const auto counted = ValueCounts.find(static_cast<AppRes::Str>(number++));
        const std::string fault =
            Fault(data, std::string(key), counted == ValueCounts.end() ? 0 : counted->second, true);
        if (!fault.empty())
            data.Report("texts/en", fault);
    }
}

void CheckTableKeys(DesignData& data) {
    const auto require = [&](const Row& row, const char* column, const std::string& key, int passed, bool mustUseAll) {
        const std::string fault = Fault(data, key, passed, mustUseAll);
        data.Require(fault.empty(), row, column, fault);
    };
    for (const auto& [table, rows] : data.tables) {
        for (const Row& row : rows) {
            // Quest texts get up to four values, enchant texts exactly one, and those of other
            // tables none.
            const int passed = table == "quest" ? ValuesOfQuest(row) : table == "enchant" ? 1 : 0;
            for (const char* column : {"name_key", "info_key", "kind_key"}) {
                if (row.HasColumn(column))
                    require(row, column, row.Text(column), passed, table != "quest");
            }
            // The key is put together from KeyInfo and the number of the type, and its text must
            // use {0} and no other. A type of 0 has no text to look for.
            if (row.HasColumn("talent_type") && row["talent_type"] != 0)
                require(row, "talent_type", TalentInfo::KeyInfo + std::to_string(row["talent_type"]), 1, true);
        }
    }
}

/// The other languages are measured against English, which has been measured against the code.
void CheckLanguage(DesignData& data, const std::string& language, const DesignData::Texts& texts) {
    const DesignData::Texts& english = data.texts.at(English);
    const auto report = [&](const std::string& key, const char* what) {
        data.Report("texts/" + language + " " + key, what);
    };
    // The tests form one chain, so a key gets at most one complaint per language. English passes
    // through here too, which catches its empty texts. An unchanged text counts as untranslated
    // from two spaces on: "Tap to start" would be reported, "Town level" would not.
    for (const auto& [key, original] : english) {
        const auto text = texts.find(key);
        if (text == texts.end())
            report(key, "is missing");
        else if (text->second.empty())
            report(key, "is empty");
        else if (PlaceholdersOf(text->second) != PlaceholdersOf(original))
            report(key, "has other placeholders than the English text");
        // Single words, "No" for one, may well be the same in two languages.
        else if (language != English && text->second == original && std::ranges::count(original, ' ') > 1)
            report(key, "is still in English");
    }
    // The first loop sees only English keys, so a key that exists in this language alone has to be
    // sought the other way round.
    for (const auto& [key, text] : texts) {
        if (!english.contains(key))
            report(key, "is not a key of the English texts");
    }
}

/// Letters of the Latin alphabet in small case, so that a name may begin a sentence or stand within one.
std::string Folded(std::string text) {
    // Only the bytes from A to Z change. In UTF-8 the bytes of a longer character are never in
    // that range, so other scripts come through as they were.
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

/// A present's row shows only its first reward, so the info text of one with more names every one: each amount of gold
/// and gems with the name of the money (the digits or grouped), and each guard and item by its name.
void CheckPresentTexts(DesignData& data) {
    for (const Row& present : data.Table("present")) {
        const DesignData::Rows details = data.Where("present_detail", "present_id", present.Id());
        if (details.size() < 2)
            continue;
        const std::string key = present.Text("info_key");
        for (const auto& [language, texts] : data.texts) {
            const auto info = texts.find(key);
            // A missing info text is left to CheckTableKeys for English and to CheckLanguage for
            // the others, so it is not reported twice.
            if (info == texts.end())
                continue;
            const std::string said = Folded(info->second);
            // A name that has no text in this language counts as named, as the missing text is a
            // matter for the other checks.
            const auto names = [&](const std::string& textKey) {
                const auto name = texts.find(textKey);
                return name == texts.end() || said.find(Folded(name->second)) != std::string::npos;
            };
            const auto namesMoney = [&](int amount, AppRes::Str money) {
                // Either way of writing will do: 1500 is found as "1500" or as "1,500".
                const bool namesAmount = said.find(std::to_string(amount)) != std::string::npos ||
                                         said.find(FormatText("{0:#,0}", amount)) != std::string::npos;
                // An amount of 0 means that the row gives none of this money, so nothing has to be
                // said. The name's key is fetched by the enum value, which relies on the same
                // order of StrKeys as CheckFixedKeys.
                return amount == 0 || (namesAmount && names(std::string(AppRes::StrKeys()[size_t(money)])));
            };
            // An id of 0 sets no reward, and an unknown id is reported by CheckReferences, so both
            // pass here.
            const auto namesRow = [&](const char* table, int id) {
                const Row* row = data.Find(table, id);
                return id == 0 || !row || names(row->Text("name_key"));
            };
            for (const Row& detail : details) {
                if (!namesMoney(detail["coin"], name_gold) || !namesMoney(detail["vmoney"], name_gem) ||
                    !namesRow("item", detail["item_id"]) || !namesRow("character", detail["character_id"]))
                    data.Report(FormatText("texts/{0} {1}", language, key),
                                FormatText("does not name reward {0} of the present", detail["detail_no"]));
            }
        }
    }
}

/// Japanese and Chinese trail off with two ellipses, "……": one alone reads as a slip of the pen.
constexpr std::array PairedEllipsisLanguages = {"jp", "cs", "ct"};
// In UTF-8 this one character takes several bytes, so the search below steps by its size and not
// by 1.
constexpr std::string_view Ellipsis = "…";

// Measures each unbroken run of ellipses and objects only to a run of exactly one; runs of two,
// three or more pass. The next search starts behind the run, so its later ellipses are not
// mistaken for a new one.
bool HasLoneEllipsis(std::string_view text) {
    for (size_t at = text.find(Ellipsis); at != std::string_view::npos;) {
        size_t end = at + Ellipsis.size();
        // At the end of the text substr gives an empty view, which differs from the ellipsis and
        // ends the run.
        while (text.substr(end, Ellipsis.size()) == Ellipsis)
            end += Ellipsis.size();
        if (end - at == Ellipsis.size())
            return true;
        at = text.find(Ellipsis, end);
    }
    return false;
}

void CheckEllipses(DesignData& data) {
    constexpr const char* complaint = "has a single \"…\", where this language writes \"……\"";
    const auto pairsThem = [](std::string_view language) {
        // The list holds character pointers, but comparing them with a string_view goes by
        // content.
        return std::ranges::find(PairedEllipsisLanguages, language) != PairedEllipsisLanguages.end();
    };
    for (const auto& [language, texts] : data.texts) {
        for (const auto& [key, text] : texts) {
            if (pairsThem(language) && HasLoneEllipsis(text))
                data.Report("texts/" + language + " " + key, complaint);
        }
    }
    // A page's name ends in its language, "Help/help01_jp".
    for (const auto& [page, text] : data.helpPages) {
        // The part behind the last underscore is the language: "jp" in the example. Without an
        // underscore, npos + 1 wraps round to 0 and the whole name is compared, which matches none
        // of the listed languages unless the page is named just so.
        if (pairsThem(page.substr(page.rfind('_') + 1)) && HasLoneEllipsis(text))
            data.Report("texts/" + page, complaint);
    }
}

} // namespace

void CheckTexts(DesignData& data) {
    CheckPresentTexts(data);
    CheckFixedKeys(data);
    CheckTableKeys(data);
    for (const auto& [language, texts] : data.texts)
        CheckLanguage(data, language, texts);
    CheckEllipses(data);
    for (const auto& pages : AppRes::PathHelpTexts) {
        for (const std::string page : pages) {
            // The test for the key has to come first, as at throws for a page that is not there.
            // An empty page is reported in the same words as an absent one.
            if (!data.helpPages.contains(page) || data.helpPages.at(page).empty())
                data.Report("texts/" + page, "is missing");
        }
    }
}
