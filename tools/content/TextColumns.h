#pragma once

#include "data/TalentInfo.h"
#include "engine/core/Value.h"

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>

/// The columns of the design tables whose cells stand for texts that the game shows, named "quest.name_key", and
/// "quest.name_key, unbreakable" for their texts as the game shows a name that must stay on one line. A label whose
/// words come from one or more declares them in its template (`words`), so that every row's text can be tried in it.
namespace textcolumns {

constexpr std::string_view TextFields[] = {"name_key", "info_key", "kind_key"};
/// A number column whose cell names a talent, which the game shows by its text.
constexpr std::string_view TalentField = "talent_type";
constexpr std::string_view Unbreakable = ", unbreakable";

template <class Field>
bool IsTextColumn(std::string_view field) {
    if constexpr (std::is_same_v<Field, std::string>)
        return std::ranges::count(TextFields, field) > 0;
    else
        return std::is_same_v<Field, int> && field == TalentField;
}

/// The key of the text that a cell stands for; none for a cell of another column, or an empty one.
template <class Field>
std::string KeyOf(std::string_view field, const Field& value) {
    if (!IsTextColumn<Field>(field))
        return {};
    if constexpr (std::is_same_v<Field, std::string>)
        return value;
    else if constexpr (std::is_same_v<Field, int>)
        return value != 0 ? TalentInfo::KeyInfo + std::to_string(value) : "";
    else
        return {};
}

/// Every such column of every table.
const std::set<std::string>& All();

/// A column, of one or a list, that a component's settings declare its words from, if no table has it.
std::string UnknownColumn(const engine::Value& settings);
/// Makes the words of each component of a baked node, and of those below it, a list, as the label reads them. Throws
/// `engine::DataError`, naming the object, for a column that no table has.
void BakeWords(engine::Value& node, const std::string& place = {});

} // namespace textcolumns
