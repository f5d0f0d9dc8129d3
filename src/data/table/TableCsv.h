#pragma once

#include <string>
#include <string_view>

class MasterTable;

/// Reads the source form of a master table: comma-separated values under a header row of field names.
///
/// An empty cell leaves its member absent. Blank lines and lines that start with # are skipped. Spaces around a cell
/// are dropped, so columns may be aligned; a cell in double quotes keeps its spaces and commas, and "" is a quote.
namespace TableCsv {

enum class Columns { All, Any };

/// The rows as the JSON array that `table` imports. Throws, naming the line, on an unknown or repeated column, a row
/// of another length than the header, or a number that is none; with `Columns::All` also when a field has no column.
std::string ToJson(const MasterTable& table, std::string_view csv, Columns required);

} // namespace TableCsv
