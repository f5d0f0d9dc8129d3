#pragma once

#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS7 padding. Keys are texts of 32 bytes and initialisation texts of 16; bytes travel in
/// strings. Every failure throws.
namespace CryptUtil {

inline constexpr int EncryptPasswordCount = 16;
inline constexpr std::string_view PasswordChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int PasswordCharsLength = PasswordChars.size();

/// Draws a fresh `iv` and returns the cipher bytes.
std::string EncryptAES(std::string_view encryptKey, std::string_view src, std::string& iv);
std::string EncryptAESBase64(std::string_view encryptKey, std::string_view json, std::string& iv);

/// The result is as long as `src`: zero bytes stand where the padding was.
std::string DecryptAES(std::string_view encryptKey, std::string_view src, std::string_view iv);
/// The result has no NULs at either end.
std::string DecryptAESBase64(std::string_view base64, std::string_view encryptKey, std::string_view iv);

/// `count` random characters of `PasswordChars`.
std::string CreatePassword(int count);

} // namespace CryptUtil
