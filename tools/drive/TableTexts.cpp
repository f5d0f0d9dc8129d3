/*
 * Builds an index from the master tables that leads from a displayed text, or its key, to the
 * columns holding it. Named and Showing first ask IsReady, then get the index from Current, which
 * rebuilds it when the tables or the language differ from those it was built from. For a rebuild,
 * Gather runs through the rows and FormsOf fills in the placeholders. The pointers handed out lead
 * into that static index, so they hold only until the next rebuild.
 */
#include "tools/drive/TableTexts.h"

#include "app/AppText.h"
#include "app/FormatText.h"
#include "app/RecordFields.h"
#include "app/StringExtensions.h"
#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "rules/progress/QuestModel.h"
#include "rules/world/WorldModel.h"
#include "tools/content/TextColumns.h"

#include <type_traits>
#include <unordered_map>

namespace tabletexts {
namespace {

/// The forms in which the game may show the text of a key in a row, placeholders filled as the game fills them.
std::vector<std::string> FormsOf(const std::string& text, const auto& record) {
    using Record = std::decay_t<decltype(record)>;
    // Chosen at compile time by the row's type: a quest gives one form or two, a row with a member
    // called value has that filled in, and other rows show the text as it is.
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
    /// Tables may be read again, from the server or after an update.
    size_t records = 0;
    AppRes::Language language{};
    // The maps below point into this vector, so it must not change size once they are filled.
    std::vector<Column> columns;
    std::unordered_map<std::string, std::vector<const Column*>> byText, byKey;
};

void Gather(std::string_view table, const auto& cache, std::vector<Column>& columns) {
    // By place, as adding one may move the others.
    const auto column = [&](std::string_view field, bool unbreakable) -> size_t {
        const std::string name =
            std::string(table) + "." + std::string(field) + (unbreakable ? std::string(textcolumns::Unbreakable) : "");
        const auto known = std::ranges::find(columns, name, &Column::name);
        if (known != columns.end())
            return size_t(known - columns.begin());
        columns.push_back({name, {}, {}});
        return columns.size() - 1;
    };
    for (const auto& record : cache.Records()) {
        ForEachField(record, [&](std::string_view field, const auto& value) {
            // An empty key marks a field that is skipped, so no column is made for it.
            const std::string key = textcolumns::KeyOf(field, value);
            if (key.empty())
                return;
            // Both places are looked up before either is used; the second call may move the
            // columns, but an index stays right.
            const size_t plain = column(field, false), unbroken = column(field, true);
            columns[plain].keys.push_back(key);
            for (std::string& form : FormsOf(AppText::GetStr(key), record)) {
                // The unbreakable copy has to be made first, as the next line moves the form away.
                columns[unbroken].texts.push_back(StringExtensions::ToNoBreak(form));
                columns[plain].texts.push_back(std::move(form));
            }
        });
    }
}

const Index& Current() {
    static Index index;
    const DBModel* tables = &DBModel::Instance();
    size_t records = 0;
    ForEachField(DBModel::Instance().Masters(),
                 [&](std::string_view, const auto& cache) { records += cache.Records().size(); });
    const AppRes::Language language = AppText::Instance().language();
    // The rows are counted anew on each call for this comparison. An index without columns is
    // never reused, so it is built again each time.
    if (!index.columns.empty() && index.tables == tables && index.records == records && index.language == language)
        return index;
    index = {tables, records, language, {}, {}, {}};
    ForEachField(DBModel::Instance().Masters(),
                 [&](std::string_view table, const auto& cache) { Gather(table, cache, index.columns); });
    std::erase_if(index.columns, [](const Column& column) { return column.texts.empty(); });
    // Pointers are taken only now that the vector has its final size. Sorting brings equal texts
    // together for unique, so Win, Go, Win becomes Go, Win, and byText lists the column once for
    // each.
    for (Column& column : index.columns) {
        std::ranges::sort(column.texts);
        column.texts.erase(std::ranges::unique(column.texts).begin(), column.texts.end());
        for (const std::string& text : column.texts)
            index.byText[text].push_back(&column);
        for (const std::string& key : column.keys)
            index.byKey[key].push_back(&column);
    }
    return index;
}

// The order matters: each instance is known to exist before it is used, since && stops at the
// first false.
bool IsReady() {
    // Until the game has read its tables and knows its worlds, nothing shows a row; asking earlier would make the
    // models before their time.
    return AppText::ExistInstance() && DBModel::ExistInstance() && DBModel::Instance().dbMQuestCache().IsMaster() &&
           WorldModel::ExistInstance();
}

} // namespace

const Column* Named(const std::string& name) {
    if (!IsReady())
        return nullptr;
    const Index& index = Current();
    const auto found = std::ranges::find(index.columns, name, &Column::name);
    return found == index.columns.end() ? nullptr : &*found;
}

std::vector<const Column*> Showing(const std::string& shown, const std::string& key) {
    if (!IsReady())
        return {};
    const Index& index = Current();
    // A key, when given, decides alone and the shown text is ignored. Only plain columns hold
    // keys, so such a search never finds an unbreakable one.
    const auto& by = key.empty() ? index.byText : index.byKey;
    const auto found = by.find(key.empty() ? shown : key);
    return found == by.end() ? std::vector<const Column*>() : found->second;
}

} // namespace tabletexts
