/*
 * Derives the encryption keys and the save folder from build settings and the platform. A key is
 * drawn from an alphabet by a generator seeded with a hash of the package id, so equal settings
 * give equal keys.
 */
#include "app/BuildSettings.h"
#include "app/CryptUtil.h"
#include "app/XORandom.h"
#include "data/AppModel.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int KeyLength = 32;

/// FNV-1a. Every save ever written depends on it, so it can never change.
uint32_t FixedHash(std::string_view text) {
    uint32_t hash = 2166136261;
    // Read as `unsigned char`, since a signed byte above 127 would be sign-extended and change the
    // hash.
    for (const unsigned char c : text)
        hash = (hash ^ c) * 16777619;
    return hash;
}

} // namespace

const std::string& AppModel::EncryptKey() {
    static const std::string s_EncryptKey = GetEncryptKey(BuildSettings::Get("saveKeyAlphabet"));
    return s_EncryptKey;
}

const std::string& AppModel::NetEncryptKey() {
    static const std::string s_NetEncryptKey = GetEncryptKey(BuildSettings::Get("netKeyAlphabet"));
    return s_NetEncryptKey;
}

std::string AppModel::GetEncryptKey(std::string_view keycode) {
    // This also settles the length of `keycode`, on which the indices drawn below rely.
    if (!std::ranges::is_permutation(keycode, CryptUtil::PasswordChars))
        throw std::runtime_error("a key alphabet must hold every digit and letter once");
    XORandom random(static_cast<int>(FixedHash(BuildSettings::Get("packageId"))));
    std::string key;
    // Characters are drawn independently, so one may occur more than once in the key.
    for (int i = 0; i < KeyLength; ++i)
        key += keycode[random.Range(0, CryptUtil::PasswordCharsLength)];
    return key;
}

std::string AppModel::DataPath() {
    const std::string& folder = engine::Platform::Current().dataDir;
    return folder.ends_with('/') ? folder : folder + '/';
}
