#include "tools/drive/TableTexts.h"

#include "app/AppText.h"
#include "app/FormatText.h"
#include "app/RecordFields.h"
#include "app/StringExtensions.h"
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "data/TalentInfo.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"

#include <type_traits>
#include <unordered_map>

namespace tabletexts {
namespace {

constexpr std::string_view TextColumns[] = {"name_key", "info_key", "kind_key"};

/// The forms in which the game may show the text of a key in a row, placeholders filled as the game fills them.
std::vector<std::string> FormsOf(const std::string& text, const auto& record) {
    using Record = std::decay_t<decltype(record)>;
    if constexpr (std::is_same_v<Record, DBMQuest>) {
        std::vector<std::string> forms = {QuestModel::FormatQuestInfo(text, record)};
        // Before its world has been freed a world quest names it "???"; its real name is the wider.
        if (const auto world = DBModel::Instance().dbMWorldCache().Find(record.cond_value1);
            world && record.questType() == DBMQuest::QuestType::LiberateWorld)
            forms.push_back(FormatText(text, AppText::GetStr(world->name_key)));
        return forms;
    } else if constexpr (requires { record.value; }) {
        return {FormatText(text, record.value)};
    } else {
        return {text};
    }
}

struct Index {
    const DBModel* tables = nullptr;
    AppRes::Language language{};
    std::vector<Column> columns;
    std::unordered_map<std::string, std::vector<const Column*>> byText;
};

void Gather(std::string_view table, const auto& cache, std::vector<Column>& columns) {
    const auto column = [&](std::string_view field, bool unbreakable) -> Column& {
        const std::string name = std::string(table) + "." + std::string(field) + (unbreakable ? ", unbreakable" : "");
        for (Column& known : columns) {
            if (known.name == name)
                return known;
        }
        return columns.emplace_back(Column{name, {}});
    };
    for (const auto& record : cache.Records()) {
        ForEachField(record, [&](std::string_view field, const auto& value) {
            using Field = std::decay_t<decltype(value)>;
            std::vector<std::string> forms;
            if constexpr (std::is_same_v<Field, std::string>) {
                if (std::ranges::count(TextColumns, field) && !value.empty())
                    forms = FormsOf(AppText::GetStr(value), record);
            } else if constexpr (std::is_same_v<Field, int>) {
                if (field == "talent_type" && value != 0)
                    forms = FormsOf(AppText::GetStr(TalentInfo::KeyInfo + std::to_string(value)), record);
            }
            if (forms.empty())
                return;
            std::vector<std::string>&plain = column(field, false).texts, &unbroken = column(field, true).texts;
            for (std::string& form : forms) {
                unbroken.push_back(StringExtensions::ToNoBreak(form));
                plain.push_back(std::move(form));
            }
        });
    }
}

const Index& Current() {
    static Index index;
    const DBModel* tables = &DBModel::Instance();
    const AppRes::Language language = AppText::Instance().language();
    if (!index.columns.empty() && index.tables == tables && index.language == language)
        return index;
    index = {tables, language, {}, {}};
    ForEachField(DBModel::Instance().Masters(),
                 [&](std::string_view table, const auto& cache) { Gather(table, cache, index.columns); });
    std::erase_if(index.columns, [](const Column& column) { return column.texts.empty(); });
    for (Column& column : index.columns) {
        std::ranges::sort(column.texts);
        column.texts.erase(std::ranges::unique(column.texts).begin(), column.texts.end());
        for (const std::string& text : column.texts)
            index.byText[text].push_back(&column);
    }
    return index;
}

} // namespace

std::vector<const Column*> Showing(const std::string& shown) {
    // Until the game has read its tables and knows its worlds, nothing shows a row; asking earlier would make the
    // models before their time.
    if (!AppText::ExistInstance() || !DBModel::ExistInstance() || !DBModel::Instance().dbMQuestCache().IsMaster() ||
        !WorldModel::ExistInstance())
        return {};
    const Index& index = Current();
    const auto found = index.byText.find(shown);
    return found == index.byText.end() ? std::vector<const Column*>() : found->second;
}

} // namespace tabletexts
