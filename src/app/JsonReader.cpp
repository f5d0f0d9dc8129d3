/*
 * Screens JSON text around the parser and reads the values that need more than a plain conversion.
 * Points pass through a small record, so they follow the same member rules as other records.
 */
#include "app/JsonReader.h"

#include <glm/vec2.hpp>

#include <cmath>

using namespace std::string_view_literals;

namespace {

struct Point {
    int x = 0;
    int y = 0;

    RECORD_FIELDS(x, y)
};

} // namespace

engine::Value JsonReader::Parse(std::string_view json) {
    // If only padding is found, npos + 1 wraps to 0 and the text becomes empty.
    json = json.substr(0, json.find_last_not_of("\0 \t\r\n"sv) + 1);
    // The parser takes a NUL for the end of the text and would overlook what follows it.
    if (json.find('\0') != std::string_view::npos)
        throw engine::DataError("text after the JSON value");
    engine::Value value = engine::Value::Parse(json);
    if (value.IsNull())
        throw engine::DataError("the JSON value is null");
    return value;
}

void JsonReader::Read(const engine::Value& value, float& out) {
    const float number = value.AsFloat();
    // Tested before the assignment, so a refused number leaves the field unchanged.
    if (!std::isfinite(number))
        throw engine::DataError("number out of range");
    out = number;
}

void JsonReader::Read(const engine::Value& value, std::string& out) {
    out = value.IsNull() ? "" : value.AsString();
}

void JsonReader::Read(const engine::Value& value, glm::ivec2& out) {
    const auto point = As<Point>(value);
    out = {point.x, point.y};
}
