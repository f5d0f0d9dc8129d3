/*
 * Expands placeholders in a pattern and lays numbers out by a picture, rounding on decimal digit
 * strings instead of in floating point. FormatTextList walks the pattern and hands what stands
 * between braces to FillPlaceholder, which picks the value and asks it for its text. For a number
 * with a picture, ToString rounds the digits first and only then lays out the whole part and trims
 * the fraction, because a carry can still lengthen the whole part.
 */
#include "app/FormatText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

template <typename Real>
std::string ToPlainDecimal(Real number) {
    std::array<char, 400> buffer; // Holds any double without an exponent.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed);
    return {buffer.data(), written.ptr};
}

struct Halves {
    std::string_view before, after;
};

// Only the first separator counts, so later ones stay in the second half. Without one, the whole
// text is the first half.
Halves SplitAt(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return at == text.npos ? Halves{text, {}} : Halves{text.substr(0, at), text.substr(at + 1)};
}

bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

/// All digits of an unsigned decimal, rounded to exactly `decimals` places, without the point.
std::string RoundDigits(std::string_view number, size_t decimals) {
    const auto [whole, fraction] = SplitAt(number, '.');
    // The extra leading zero gives a carry somewhere to go. For 9.96 at one place, 0996 is cut to
    // 099, the dropped 6 rounds up, and the result is 100, read as 10.0.
    std::string digits = "0" + std::string(whole) + std::string(fraction);
    digits.resize(1 + whole.size() + decimals, '0');
    if (fraction.size() > decimals && fraction[decimals] >= '5') {
        const size_t last = digits.find_last_not_of('9');
        ++digits[last];
        std::fill(digits.begin() + static_cast<std::ptrdiff_t>(last) + 1, digits.end(), '0');
    }
    return digits;
}

/// Fills the picture from its right end; the leftmost digit place takes all digits that remain.
std::string LayOutWhole(std::string digits, std::string_view picture) {
    // A zero loses all its digits here, so the picture alone decides whether it shows: "0" gives 0
    // and "#" gives nothing.
    digits.erase(0, digits.find_first_not_of('0'));
    const bool grouped = picture.find(',') != picture.npos;
    const size_t firstPlace = picture.find_first_of("0#");
    std::string reversed;
    int written = 0;
    const auto writeDigit = [&] {
        // Digits are written from the right, so the comma goes in just before the fourth, seventh
        // and so on: 1234567 becomes 1,234,567.
        if (grouped && written > 0 && written % 3 == 0)
            reversed += ',';
        reversed += digits.empty() ? '0' : digits.back();
        if (!digits.empty())
            digits.pop_back();
        ++written;
    };
    for (size_t i = picture.size(); i-- > 0;) {
        if (picture[i] == '0' || (picture[i] == '#' && !digits.empty()))
            writeDigit();
        else if (picture[i] != '#' && picture[i] != ',')
            reversed += picture[i];
        // Digits left over go in before any literal that stands further left in the picture, so
        // none lands between them and the prefix.
        while (i == firstPlace && !digits.empty())
            writeDigit();
    }
    return {reversed.rbegin(), reversed.rend()};
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<FormatValue> values) {
    const auto [number, picture] = SplitAt(inside, ':');
    size_t index = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The index must fill the whole part before the colon, so "0x", a sign or a space makes the
    // placeholder invalid, as does an index past the last value.
    if (error != std::errc() || end != number.data() + number.size() || index >= values.size())
        return std::nullopt;
    return values.begin()[index].ToString(picture);
}

} // namespace

FormatValue::FormatValue(float number) : m_Text(ToPlainDecimal(number)), m_IsNumber(std::isfinite(number)) {}

FormatValue::FormatValue(double number) : m_Text(ToPlainDecimal(number)), m_IsNumber(std::isfinite(number)) {}

std::string FormatValue::ToString(std::string_view picture) const {
    if (!m_IsNumber || picture.empty())
        return m_Text;

    const auto [wholePicture, fractionPicture] = SplitAt(picture, '.');
    // The digit places end at the first other character, and what follows is a literal suffix:
    // "0.0# m" has two decimals and the suffix " m".
    const auto decimals =
        static_cast<size_t>(std::ranges::find_if_not(fractionPicture, IsDigitPlace) - fractionPicture.begin());
    const bool negative = m_Text.front() == '-';
    const std::string digits = RoundDigits(std::string_view(m_Text).substr(negative ? 1 : 0), decimals);

    std::string fraction = digits.substr(digits.size() - decimals);
    // Trailing zeros go only while their place is "#". With "0.0#", 1.5 is first 50 and becomes 5,
    // while 2 keeps one zero and shows as 2.0.
    while (fraction.ends_with('0') && fractionPicture[fraction.size() - 1] == '#')
        fraction.pop_back();

    // The sign is decided after rounding, so -0.04 under "0.0" shows as 0.0 without a minus.
    std::string text = negative && digits.find_first_not_of('0') != digits.npos ? "-" : "";
    text += LayOutWhole(digits.substr(0, digits.size() - decimals), wholePicture);
    if (!fraction.empty())
        text += "." + fraction;
    return text.append(fractionPicture.substr(decimals));
}

std::string FormatTextList(std::string_view pattern, std::initializer_list<FormatValue> values) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        // Doubled braces are tested before the placeholder is used, so "{{0}}" comes out as {0}
        // and not as a value.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            pattern.remove_prefix(2);
        } else if (const auto filled =
                       close != pattern.npos ? FillPlaceholder(pattern.substr(1, close - 1), values) : std::nullopt) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // Only one character is taken, so a valid placeholder after a stray brace is still
            // filled: "{x{0}" with 5 gives {x5.
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}
