#pragma once

#include "data/table/MasterTable.h"
#include "engine/core/Value.h"
#include "tools/content/Check.h"

#include <map>

/// The design tables, the texts and the server setting as they are written, with a list of what is wrong with them.
///
/// Tables and columns go by name, without "dbm_", so that one rule serves many of them. A name that does not exist
/// throws: a misspelt rule must not pass for want of anything to test.
class DesignData {
public:
    class Row {
    public:
        /// A number cell; an empty one is 0, as in the game.
        int operator[](std::string_view column) const;
        std::string Text(std::string_view column) const;
        bool HasColumn(std::string_view column) const;
        /// The first column.
        int Id() const { return (*this)[m_Columns.front().name]; }

        void Set(std::string_view column, engine::Value value) { m_Cells.Set(column, std::move(value)); }

    private:
        friend class DesignData;
        const engine::Value& Cell(std::string_view column) const;

        std::string m_Place;
        std::vector<MasterTable::Column> m_Columns;
        engine::Value m_Cells;
    };

    using Rows = std::vector<Row>;
    using Texts = std::map<std::string, std::string>;

    /// Reads the content folder. Throws on a file that the baker would refuse.
    explicit DesignData(const std::filesystem::path& source);

    const Rows& Table(const std::string& name) const { return tables.at(name); }
    /// The first row with this id, or none.
    const Row* Find(const std::string& table, int id) const;
    Rows Where(const std::string& table, std::string_view column, int value) const;

    void Report(const std::string& place, const std::string& what);
    /// Reports `what` with the row's table, its number and the column, unless `holds`.
    void Require(bool holds, const Row& row, std::string_view column, const std::string& what);
    /// Reports a cell that is not the id of a row of `table`.
    void RequireId(const Row& row, std::string_view column, const std::string& table);
    /// Reports a table that lacks a row that the game asks for by id.
    void RequireRow(const std::string& table, int id);

    std::map<std::string, Rows> tables;
    /// By language code.
    std::map<std::string, Texts> texts;
    /// By resource name, "Help/help01_en".
    Texts helpPages;
    engine::Value serverSetting;
    Findings findings;

private:
    void ReadTables(const std::filesystem::path& folder);
    void ReadTexts(const std::filesystem::path& folder);
};
