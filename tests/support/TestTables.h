#pragma once

#include "data/DBModel.h"
#include "data/MasterTables.h"
#include "data/PlayerTables.h"
#include "data/table/TableCsv.h"

/// Fills a master table from inline text: a JSON array, or CSV with just the columns the test cares about.
///
///     FillTable(DBModel::Instance().dbMTownLvCache(), "lv, next_pt \n 1, 10 \n 2, 0");
inline void FillTable(MasterTable& table, std::string_view rows) {
    const size_t start = rows.find_first_not_of(" \n");
    const bool isJson = start != std::string_view::npos && rows[start] == '[';
    table.Import(isJson ? std::string(rows) : TableCsv::ToJson(table, rows, TableCsv::Columns::Any));
}

/// The same by file name, for the game's own database: `FillTable("dbm_town_lv", ...)`. For the whole of the real
/// design data, call `DBModel::Instance().LoadMasters()` instead.
inline void FillTable(std::string_view fileName, std::string_view rows) {
    FillTable(DBModel::Instance().Masters().Named(fileName), rows);
}
