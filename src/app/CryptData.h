#pragma once

#include "app/RecordFields.h"

/// The envelope around everything the game stores or receives encrypted.
struct CryptData {
    std::string iv;
    /// The cipher bytes in base64.
    std::string encrypt;

    RECORD_FIELDS(iv, encrypt)

    /// Encrypts `plain` and returns the envelope's JSON: the form of save files and stored settings.
    static std::string Seal(std::string_view key, std::string_view plain);
    /// The inverse. Throws on a damaged envelope or another key.
    static std::string Open(std::string_view key, std::string_view sealed);

    /// The same with one more layer of base64 around the JSON: the form of master tables and server replies.
    static std::string SealBase64(std::string_view key, std::string_view plain);
    static std::string OpenBase64(std::string_view key, std::string_view sealed);
};
