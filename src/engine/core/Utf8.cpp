#include "engine/core/Utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            characters += length == 0 ? lead : Replacement;
            continue;
        }
        char32_t character = lead & (0x7F >> length);
        int missing = length - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3F);
        characters += missing == 0 && character <= 0x10FFFF ? character : Replacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) {
        const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        const unsigned lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        text += static_cast<char>(lead | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

} // namespace engine
