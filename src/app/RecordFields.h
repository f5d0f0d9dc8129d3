#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Value;
}
class JsonWriter;

/// Lists the stored fields of a record, in the order in which they are written. JSON reading and writing, the import
/// of tables from CSV and their column check all work from this one list.
///
/// A record that also saves computed properties declares `void WriteProperties(JsonWriter&) const`, and one that has
/// settable ones `void ReadProperty(std::string_view name, const engine::Value&)`.
#define RECORD_FIELDS(...)                                                                                             \
    static constexpr std::string_view FieldNames = #__VA_ARGS__;                                                       \
    auto VisitFields(auto&& visit) {                                                                                   \
        return visit(__VA_ARGS__);                                                                                     \
    }                                                                                                                  \
    auto VisitFields(auto&& visit) const {                                                                             \
        return visit(__VA_ARGS__);                                                                                     \
    }

template <class T>
concept JsonRecord = requires { T::FieldNames; };

template <size_t Count>
consteval std::array<std::string_view, Count> SplitFieldNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (auto& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find(','));
        list.remove_prefix(name.size());
    }
    return names;
}

/// Calls `visit(name, field)` for every field of a record, in order.
template <JsonRecord Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    record.VisitFields([&visit](auto&... fields) {
        static constexpr auto Names = SplitFieldNames<sizeof...(fields)>(Record::FieldNames);
        const std::string_view* name = Names.data();
        (visit(*name++, fields), ...);
    });
}
