/*
 * Appends each value to one growing string, with no intermediate tree. Commas are decided by
 * looking at the last character written, so members must be added between the braces of an open
 * object.
 */
#include "app/JsonWriter.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
void AppendNumber(std::string& text, Number value) {
    // A 64-bit integer needs at most 20 characters and the shortest form of a float fewer. No
    // terminator is written, so the length comes from the returned pointer.
    char digits[32];
    text.append(digits, std::to_chars(digits, std::end(digits), value).ptr - digits);
}

} // namespace

void JsonWriter::Write(bool value) {
    m_Text += value ? std::string_view("true") : std::string_view("false");
}

void JsonWriter::Write(int64_t value) {
    AppendNumber(m_Text, value);
}

void JsonWriter::Write(float value) {
    AppendNumber(m_Text, std::isfinite(value) ? value : 0.0f);
}

void JsonWriter::Write(const std::string& text) {
    // The unsigned parameter matters: where char is signed, UTF-8 bytes from 0x80 up would be
    // negative and pass for control characters.
    const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
    m_Text += '"';
    for (auto rest = text.begin(); rest != text.end();) {
        const auto special = std::find_if(rest, text.end(), needsEscape);
        m_Text.append(&*rest, special - rest);
        if (special == text.end())
            break;
        m_Text += *special < ' ' ? fmt::format("\\u{:04x}", int{*special}) : std::string{'\\', *special};
        rest = special + 1;
    }
    m_Text += '"';
}

void JsonWriter::Write(const Base64Bytes& value) {
    m_Text += '"';
    Base64::Append(m_Text, value.bytes);
    m_Text += '"';
}

void JsonWriter::Write(const glm::ivec2& value) {
    m_Text += '{';
    Member("x", value.x);
    Member("y", value.y);
    m_Text += '}';
}

void JsonWriter::BeginMember(std::string_view name) {
    // A finished value never ends in an opening brace, since even a text ends in its quote, so
    // this finds exactly the first member.
    if (m_Text.back() != '{')
        m_Text += ',';
    m_Text += '"';
    m_Text += name;
    m_Text += '"';
    m_Text += ':';
}

void JsonWriter::WriteNull() {
    m_Text += "null";
}
