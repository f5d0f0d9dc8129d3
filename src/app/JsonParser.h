#pragma once

#include "app/JsonReader.h"
#include "app/JsonWriter.h"

/// Turns records (see RECORD_FIELDS) and lists of them into compact JSON and back. Text is UTF-8, so it serves as
/// bytes too.
///
/// Reading ignores unknown members and leaves absent ones as a new record has them. Malformed text, a wrong type or a
/// number out of range throws, and nothing is returned.
namespace JsonParser {

template <class T>
T Decode(std::string_view json) {
    return JsonReader::As<T>(JsonReader::Parse(json));
}

template <class T>
std::vector<T> DecodeList(std::string_view json) {
    return Decode<std::vector<T>>(json);
}

template <class T>
std::string Encode(const T& value) {
    JsonWriter out;
    out.Write(value);
    return out.Take();
}

} // namespace JsonParser
