/*
 * Builds text for labels, returning a new string each time and leaving the input as it was.
 */
#include "app/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace StringExtensions {

std::string ToColor(std::string_view self, std::string_view rrggbb) {
    return fmt::format("<color=#{}>{}</color>", rrggbb, self);
}

std::string ToColor(std::string_view self, const engine::Color& color) {
    // Clamping keeps each channel to two hex digits: 1.5 gives FF, and 0.5 gives 127.5, rounded to
    // 128, or 80. Alpha is not used.
    const auto toByte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return ToColor(self, fmt::format("{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b)));
}

std::string ToNoBreak(std::string_view self) {
    return Replace(self, " ", NoBreakSpace);
}

std::string Replace(std::string_view self, std::string_view from, std::string_view to) {
    std::string text;
    // The search resumes behind each match, so inserted text is never searched: replacing "aa" by
    // "b" in "aaa" gives "ba".
    for (size_t at = self.find(from); at != self.npos; at = self.find(from)) {
        text.append(self.substr(0, at)).append(to);
        self.remove_prefix(at + from.size());
    }
    return text.append(self);
}

} // namespace StringExtensions
