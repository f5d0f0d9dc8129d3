/*
 * Runs AES through OpenSSL, in both directions by way of `RunCipher`, and turns OpenSSL's failures
 * into exceptions. Encryption draws a new initialisation text and hands it back through `iv`; the
 * caller must keep it, since decryption needs the same one. The base64 variants wrap the plain
 * ones.
 */
#include "app/CryptUtil.h"

#include "app/Base64.h"
#include "engine/core/Random.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;

enum class Direction { Decrypt, Encrypt };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string RunCipher(Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
    // OpenSSL gets bare pointers without lengths and reads 32 and 16 bytes from them, so both
    // sizes are checked first.
    if (key.size() != KeySize)
        throw std::runtime_error("the key is not 32 bytes long");
    if (iv.size() != BlockSize)
        throw std::runtime_error("the initialisation text is not 16 bytes long");
    if (input.size() > std::numeric_limits<int>::max() - BlockSize)
        throw std::runtime_error("too much data for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. One extra block is thus
    // enough.
    std::string output(input.size() + BlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key), BytesOf(iv),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        throw std::runtime_error("the cipher failed: another key, or damaged data");
    // `body` and `tail` are what the two calls wrote; the rest of the buffer is cut off.
    output.resize(body + tail);
    return output;
}

} // namespace

std::string CryptUtil::EncryptAES(std::string_view encryptKey, std::string_view src, std::string& iv) {
    iv = CreatePassword(EncryptPasswordCount);
    return RunCipher(Direction::Encrypt, encryptKey, iv, src);
}

std::string CryptUtil::EncryptAESBase64(std::string_view encryptKey, std::string_view json, std::string& iv) {
    return Base64::Encode(EncryptAES(encryptKey, json, iv));
}

std::string CryptUtil::DecryptAES(std::string_view encryptKey, std::string_view src, std::string_view iv) {
    // Padding is added even to an empty text, so real cipher text has at least one block.
    if (src.empty() || src.size() % BlockSize != 0)
        throw std::runtime_error("the cipher text is not a whole number of blocks");
    std::string plain = RunCipher(Direction::Decrypt, encryptKey, iv, src);
    plain.resize(src.size(), '\0');
    return plain;
}

std::string CryptUtil::DecryptAESBase64(std::string_view base64, std::string_view encryptKey, std::string_view iv) {
    std::string plain = DecryptAES(encryptKey, Base64::Decode(base64), iv);
    // For a text of NULs alone, `find_last_not_of` returns `npos`, which plus 1 is 0, so
    // everything is erased.
    plain.erase(plain.find_last_not_of('\0') + 1);
    plain.erase(0, plain.find_first_not_of('\0'));
    return plain;
}

std::string CryptUtil::CreatePassword(int count) {
    std::string password;
    for (int i = 0; i < count; ++i)
        password += PasswordChars[engine::random::Range(0, PasswordCharsLength)];
    return password;
}
