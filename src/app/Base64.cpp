#include "app/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

/// OpenSSL counts in ints, the encoded length included.
int CheckedLength(std::string_view text) {
    if (text.size() > std::numeric_limits<int>::max() / 2)
        throw std::runtime_error("too much data for base64");
    return static_cast<int>(text.size());
}

bool IsDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    Append(text, bytes);
    return text;
}

void Base64::Append(std::string& text, std::string_view bytes) {
    const int length = CheckedLength(bytes);
    const size_t start = text.size();
    // The encoder ends its output with a NUL, for which a string always has room.
    text.resize(start + (bytes.size() + 2) / 3 * 4);
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                    reinterpret_cast<const unsigned char*>(bytes.data()), length);
}

std::string Base64::Decode(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);

    // The decoder is lenient about padding and counts it as data, so the form is checked here.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || !std::ranges::all_of(text.substr(0, text.size() - padding), IsDigit))
        throw std::runtime_error("the text is not base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), reinterpret_cast<const unsigned char*>(text.data()),
                    CheckedLength(text));
    bytes.resize(bytes.size() - padding);
    return bytes;
}
