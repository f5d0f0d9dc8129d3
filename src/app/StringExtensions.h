#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace StringExtensions {

inline constexpr std::string_view NoBreakSpace = "\u00A0";

/// Wraps a text in the labels' colour markup.
std::string ToColor(std::string_view self, std::string_view rrggbb);
std::string ToColor(std::string_view self, const engine::Color& color);

/// Makes every space a no-break space, so that a label does not wrap there.
std::string ToNoBreak(std::string_view self);

/// Replaces every `from`, which must not be empty.
std::string Replace(std::string_view self, std::string_view from, std::string_view to);

} // namespace StringExtensions
