/*
 * Converts CSV text into a JSON array that fits a master table. The first line that is neither
 * blank nor a `#` line is the header, matched against the table's columns; it then decides how the
 * cells of later rows are read. Lines are split into cells, cells are unquoted, and each row
 * becomes one JSON object. Errors from any of these steps are thrown again with the line number in
 * front.
 */
#include "data/table/TableCsv.h"

#include "app/JsonParser.h"
#include "data/table/MasterTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace {

using Column = MasterTable::Column;
/// Empty when nothing was written, not even a pair of quotes.
using Cell = std::optional<std::string>;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    // For text of blanks alone the search gives `npos`, which `min` cuts to the size. Below, `npos
    // + 1` wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

Cell ReadCell(std::string_view text) {
    text = Trim(text);
    // Nothing at all differs from a written `""`, which passes this test and becomes an empty
    // string.
    if (text.empty())
        return std::nullopt;
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::string(text);
    std::string unquoted;
    // Runs between the outer quotes and steps over two characters at a quote, so `"a""b"` becomes
    // `a"b`.
    for (size_t i = 1; i + 1 < text.size(); i += text[i] == '"' ? 2 : 1)
        unquoted += text[i];
    return unquoted;
}

std::vector<Cell> SplitCells(std::string_view line) {
    std::vector<Cell> cells;
    bool isQuoted = false;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // A doubled quote flips this twice, so a comma after it still counts as inside the
            // quotes.
            isQuoted = !isQuoted;
        } else if (line[i] == ',' && !isQuoted) {
            cells.push_back(ReadCell(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    if (isQuoted)
        throw std::runtime_error("a quote is not closed");
    // The last cell has no comma after it. A line ending in a comma therefore gets one more, empty
    // cell: `1,` gives two.
    cells.push_back(ReadCell(line.substr(start)));
    return cells;
}

std::vector<Column> ReadHeader(const MasterTable& table, const std::vector<Cell>& cells, TableCsv::Columns required) {
    // `unused` starts with all the table's columns and loses each one that is matched, so a
    // repeated name fails just like an unknown one.
    std::vector<Column> header, unused = table.Columns();
    for (const Cell& cell : cells) {
        const std::string name = cell.value_or("");
        const auto column = std::ranges::find(unused, std::string_view(name), &Column::name);
        if (column == unused.end())
            throw std::runtime_error(fmt::format("the column \"{}\" is unknown or repeated", name));
        // Must be copied before `erase` invalidates `column`.
        header.push_back(*column);
        unused.erase(column);
    }
    if (required == TableCsv::Columns::All && !unused.empty())
        throw std::runtime_error(fmt::format("the column \"{}\" is missing", unused.front().name));
    return header;
}

int ReadInteger(const Column& column, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must fill the whole cell: `12a` stops early and is refused, as is `+5`, because
    // `from_chars` takes no plus sign.
    if (error != std::errc() || stop != end)
        throw std::runtime_error(fmt::format("{} is \"{}\", not a 32-bit integer", column.name, text));
    return value;
}

std::string RowToJson(const std::vector<Column>& header, const std::vector<Cell>& cells) {
    // A short row is an error; missing cells at its end are not filled in.
    if (cells.size() != header.size())
        throw std::runtime_error(fmt::format("{} cells under {} columns", cells.size(), header.size()));
    std::vector<std::string> members;
    for (size_t i = 0; i < cells.size(); ++i) {
        // An empty cell leaves its member out of the JSON instead of writing 0 or empty text. A
        // quoted `""` under an integer column is not skipped and fails as a number.
        if (!cells[i])
            continue;
        const auto value =
            header[i].isText ? JsonParser::Encode(*cells[i]) : JsonParser::Encode(ReadInteger(header[i], *cells[i]));
        members.push_back(fmt::format("\"{}\":{}", header[i].name, value));
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

} // namespace

std::string TableCsv::ToJson(const MasterTable& table, std::string_view csv, Columns required) {
    std::vector<Column> header;
    std::vector<std::string> rows;
    std::istringstream lines{std::string(csv)};
    std::string line;
    for (int lineNo = 1; std::getline(lines, line); ++lineNo) {
        // Also removes the carriage return that `getline` leaves on Windows line ends. Since lines
        // are split first, a quoted cell cannot span two of them.
        const std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#')
            continue;
        try {
            // A header that was read is never empty, because `SplitCells` returns at least one
            // cell, so this branch succeeds once.
            if (header.empty())
                header = ReadHeader(table, SplitCells(text), required);
            else
                rows.push_back(RowToJson(header, SplitCells(text)));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", lineNo, error.what()));
        }
    }
    if (header.empty())
        throw std::runtime_error("there is no header row");
    // A header without rows gives `[]`.
    return fmt::format("[{}]", fmt::join(rows, ","));
}
