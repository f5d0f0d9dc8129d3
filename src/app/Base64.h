#pragma once

#include <string>
#include <string_view>

/// Base64 in the standard alphabet, with padding. Bytes travel in strings.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Encodes onto the end of `text`.
void Append(std::string& text, std::string_view bytes);
/// White space around the text is allowed; anything else that is not base64 throws.
std::string Decode(std::string_view text);

} // namespace Base64

/// A byte array as a field of a record: JSON holds it as base64 text.
struct Base64Bytes {
    std::string bytes;
};
