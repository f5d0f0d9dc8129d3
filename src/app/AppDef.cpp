/*
 * Turns numbers, percentages and play speeds into what the screens show or use. `SetDigitType`
 * swaps the letters that `FormatDigit` reads, which affects later calls but not text already made.
 */
#include "app/AppDef.h"

#include <cmath>
#include <utility>

namespace AppDef {
namespace {

std::string_view s_FormatDigit = NumberKDigitA;

size_t ToIndex(PlaySpeed speed) {
    const auto index = static_cast<size_t>(speed);
    // A negative value has become a huge index by now, so this one comparison catches it too.
    return index < PlaySpeeds.size() ? index : static_cast<size_t>(PlaySpeed::Normal);
}

} // namespace

std::string FormatDigit(int64_t num) {
    double x = std::abs(static_cast<double>(num));
    size_t thousands = 0;
    // Each division moves one letter on: 1234567 is divided twice, leaves 1.234567 and becomes
    // "1.2b" or "1.2m". Exactly 1000 stays undivided.
    for (; x > 1000 && thousands < s_FormatDigit.size(); ++thousands)
        x /= 1000;
    // Cutting the absolute value makes -1290 "-1.2a"; `floor` on the negative number would give
    // -1.3.
    const double cut = std::floor(x * 10) / 10;
    return FormatText(FormatKDigit, num < 0 ? -cut : cut, thousands > 0 ? s_FormatDigit.substr(thousands - 1, 1) : "");
}

bool SetDigitType(int type) {
    const auto digitType = static_cast<DigitType>(type);
    if (digitType != DigitType::Alphabet && digitType != DigitType::Kiro)
        return false;
    const std::string_view letters = digitType == DigitType::Kiro ? NumberKDigitK : NumberKDigitA;
    return std::exchange(s_FormatDigit, letters) != letters;
}

std::string FormatPercent(int hundredths) {
    return FormatText(FormatPercentDecimal, hundredths / 100, hundredths % 100);
}

float ToSpeed(PlaySpeed speed) {
    return PlaySpeeds[ToIndex(speed)];
}

float ToTimeScale(PlaySpeed speed) {
    return ToSpeed(speed);
}

PlaySpeed ToNext(PlaySpeed speed) {
    return static_cast<PlaySpeed>((ToIndex(speed) + 1) % PlaySpeeds.size());
}

} // namespace AppDef
