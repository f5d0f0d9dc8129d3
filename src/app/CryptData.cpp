/*
 * Packs cipher text and its initialisation text into one JSON record and unpacks it again. The key
 * is not part of the envelope, and NULs at either end of the plain text do not survive `Open`, as
 * `DecryptAESBase64` strips them.
 */
#include "app/CryptData.h"

#include "app/CryptUtil.h"
#include "app/JsonParser.h"

std::string CryptData::Seal(std::string_view key, std::string_view plain) {
    CryptData envelope;
    envelope.encrypt = CryptUtil::EncryptAESBase64(key, plain, envelope.iv);
    return JsonParser::Encode(envelope);
}

std::string CryptData::Open(std::string_view key, std::string_view sealed) {
    const auto envelope = JsonParser::Decode<CryptData>(sealed);
    return CryptUtil::DecryptAESBase64(envelope.encrypt, key, envelope.iv);
}

std::string CryptData::SealBase64(std::string_view key, std::string_view plain) {
    return Base64::Encode(Seal(key, plain));
}

std::string CryptData::OpenBase64(std::string_view key, std::string_view sealed) {
    return Open(key, Base64::Decode(sealed));
}
