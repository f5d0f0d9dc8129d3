/*
 * Loads the design tables, texts and server setting from the source folder and answers lookups by
 * table and column name. The constructor does all the reading; after that the checks fetch rows
 * with `Table`, `Find` and `Where` and hand their verdicts to the `Require` methods, which end in
 * `Report`. Each row carries its own column list and a ready-made place, so a finding can name it
 * without being told its table.
 */
#include "tools/content/check/DesignData.h"

#include "app/AppRes.h"
#include "data/MasterTables.h"
#include "data/table/TableCsv.h"
#include "tools/content/Baker.h"

#include <algorithm>

namespace {

constexpr std::string_view TablePrefix = "dbm_";

} // namespace

int DesignData::Row::operator[](std::string_view column) const {
    const engine::Value& cell = Cell(column);
    return cell.IsNull() ? 0 : cell.AsInt();
}

std::string DesignData::Row::Text(std::string_view column) const {
    const engine::Value& cell = Cell(column);
    return cell.IsNull() ? "" : cell.AsString();
}

bool DesignData::Row::HasColumn(std::string_view column) const {
    return std::ranges::count(m_Columns, column, &MasterTable::Column::name) > 0;
}

// Looks for the name among the table's columns first, so a misspelt one fails with the row's place
// in the message, whatever the cells would do with an unknown key.
const engine::Value& DesignData::Row::Cell(std::string_view column) const {
    if (!HasColumn(column))
        throw std::runtime_error(m_Place + " has no column " + std::string(column));
    return m_Cells[column];
}

DesignData::DesignData(const std::filesystem::path& source)
    : serverSetting(engine::Value::Parse(ReadFile(source / "server-setting.json"))) {
    ReadTables(source / "tables");
    ReadTexts(source / "texts");
}

void DesignData::ReadTables(const std::filesystem::path& folder) {
    MasterTables masters;
    for (const MasterTable* master : masters.All()) {
        const std::string& name = master->TableFileName();
        const std::string json = TableCsv::ToJson(*master, ReadFile(folder / (name + ".csv")), TableCsv::Columns::All);
        engine::Value records = engine::Value::Parse(json);
        Rows& rows = tables[name.substr(TablePrefix.size())];
        for (engine::Value& cells : records.AsArray()) {
            Row& row = rows.emplace_back();
            row.m_Columns = master->Columns();
            row.m_Cells = std::move(cells);
            // `Id` reads the columns and cells just set, so this comes last. The new row is
            // already counted, so the first is row 1.
            row.m_Place = FormatText("{0} row {1} ({2} {3})", name, rows.size(), row.m_Columns[0].name, row.Id());
        }
    }
}

void DesignData::ReadTexts(const std::filesystem::path& folder) {
    for (const char* language : AppRes::LanguageCodes) {
        Texts& table = texts[language];
        for (const std::filesystem::path& file : FilesBelow(folder / language, ".yaml")) {
            const engine::Value entries = ReadYaml(file);
            // A key that occurs in two files keeps the text of the later one, and a value that is
            // not a string becomes empty text.
            for (const auto& [key, text] : entries.AsMap())
                table[key] = text.IsString() ? text.AsString() : "";
        }
    }
    for (const std::filesystem::path& file : FilesBelow(folder / "Help", ".txt"))
        helpPages[GroupName(folder, file)] = ReadFile(file);
}

// The pointer leads into the stored table and holds only until rows are added to it or removed.
const DesignData::Row* DesignData::Find(const std::string& table, int id) const {
    const Rows& rows = Table(table);
    const auto found = std::ranges::find(rows, id, &Row::Id);
    return found == rows.end() ? nullptr : &*found;
}

// Returns copies, so changing them leaves the table as it was. An empty cell matches the value 0.
DesignData::Rows DesignData::Where(const std::string& table, std::string_view column, int value) const {
    Rows rows;
    std::ranges::copy_if(Table(table), std::back_inserter(rows), [&](const Row& row) { return row[column] == value; });
    return rows;
}

void DesignData::Report(const std::string& place, const std::string& what) {
    findings.push_back(place + ": " + what);
}

void DesignData::Require(bool holds, const Row& row, std::string_view column, const std::string& what) {
    if (!holds)
        Report(row.m_Place + " " + std::string(column), what);
}

// An empty cell is looked up as id 0, so a column that may be blank needs a test by the caller
// first.
void DesignData::RequireId(const Row& row, std::string_view column, const std::string& table) {
    Require(Find(table, row[column]), row, column, FormatText("{0}{1} has no id {2}", TablePrefix, table, row[column]));
}

void DesignData::RequireRow(const std::string& table, int id) {
    if (!Find(table, id))
        Report(std::string(TablePrefix) + table, FormatText("the game needs a row with id {0}", id));
}
