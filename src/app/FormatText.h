#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// One value of a formatted text: a number, held as its plain decimal digits, or a text.
class FormatValue {
public:
    template <std::integral Integer>
    FormatValue(Integer number) : m_Text(std::to_string(number)), m_IsNumber(true) {}
    FormatValue(float number);
    FormatValue(double number);
    FormatValue(std::string_view text) : m_Text(text) {}
    FormatValue(const std::string& text) : m_Text(text) {}
    FormatValue(const char* text) : m_Text(text) {}

    /// The value laid out by a number picture; texts ignore it. In a picture `0` is a digit that is always shown, `#`
    /// one shown when needed, `,` groups thousands and `.` starts the decimals; other characters stand for themselves.
    /// Halves round away from zero.
    std::string ToString(std::string_view picture) const;

private:
    std::string m_Text;
    bool m_IsNumber = false;
};

std::string FormatTextList(std::string_view pattern, std::initializer_list<FormatValue> values);

/// Fills a pattern such as "Lv.{0} / {1:#,0}": `{n}` is the n-th value, `{n:picture}` lays a number out (see
/// `FormatValue`), `{{` and `}}` are braces. Patterns come from translators, so it never fails: a bad or unmatched
/// placeholder is shown as written. The result does not depend on the locale.
template <typename... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
    return FormatTextList(pattern, {FormatValue(values)...});
}
