#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

/// One glyph for each character of the text, styled and measured but not yet placed. Whatever is not a well-formed
/// tag, or closes one that is not open, is ordinary text.
std::vector<TextLayout::Glyph> StyleGlyphs(std::string_view text, const TextStyle& style);

} // namespace engine
