/*
 * Finds which table columns hold texts from the record types themselves, and checks and tidies the
 * `words` settings of baked nodes against that set. BakeWords walks a node tree from the top, and
 * for each component asks UnknownColumn, which looks the names up in All. The set is built at the
 * first call of All and kept from then on.
 */
#include "tools/content/TextColumns.h"

#include "app/RecordFields.h"
#include "data/MasterTables.h"

namespace textcolumns {

const std::set<std::string>& All() {
    static const std::set<std::string> columns = [] {
        std::set<std::string> found;
        MasterTables tables;
        ForEachField(tables, [&](std::string_view table, const auto& cache) {
            // A default record will do, since only the names and types of its fields are read; a
            // table without rows still gives its columns.
            std::ranges::range_value_t<decltype(cache.Records())> record{};
            ForEachField(record, [&](std::string_view field, const auto& value) {
                if (IsTextColumn<std::decay_t<decltype(value)>>(field)) {
                    const std::string name = std::string(table) + "." + std::string(field);
                    found.insert({name, name + std::string(Unbreakable)});
                }
            });
        });
        return found;
    }();
    return columns;
}

std::string UnknownColumn(const engine::Value& settings) {
    const engine::Value& words = settings["words"];
    // A lone value is looked at as a list of one, and an entry that is not a string is passed
    // over.
    for (const engine::Value& column : words.IsArray() ? words.AsArray() : engine::Value::Array{words}) {
        if (column.IsString() && !All().contains(column.AsString()))
            return column.AsString();
    }
    return "";
}

void BakeWords(engine::Value& node, const std::string& place) {
    const std::string path = place.empty() ? node["name"].AsString() : place + "/" + node["name"].AsString();
    if (engine::Value* components = node.Find("components")) {
        for (auto& [className, settings] : components->AsMap()) {
            if (const std::string unknown = UnknownColumn(settings); !unknown.empty())
                throw engine::DataError(path + ": there is no text column " + unknown);
            // The check above accepts both forms, but the label reads a list: "quest.name_key"
            // becomes ["quest.name_key"].
            if (const engine::Value& words = settings["words"]; words.IsString())
                settings.Set("words", engine::Value::Array{words});
        }
    }
    if (engine::Value* children = node.Find("children")) {
        for (engine::Value& child : children->AsArray())
            BakeWords(child, path);
    }
}

} // namespace textcolumns
