/*
 * Checks encryption, the sealed envelope around it and Base64 against fixed texts and by round
 * trips. Damaged input must end in a runtime_error, not in a wrong result.
 */
#include "app/Base64.h"
#include "app/CryptData.h"
#include "app/CryptUtil.h"

#include <gtest/gtest.h>

namespace {

// 32 characters, the key length of AES-256.
constexpr std::string_view Key = "0123456789abcdefghijklmnopqrstuv";

TEST(Crypt, ReadsWhatTheOpensslCommandWrites) {
    EXPECT_EQ(
        CryptData::Open(Key, R"({"iv":"ABCDEFGHIJKLMNOP","encrypt":"4WKWv9XBT/BoLJI3AIvZmYV4v6IzdMvOmzwPoT/G1aM="})"),
        "sixteen letters!");
}

TEST(Crypt, PadsToWholeBlocksAndLeavesZerosWhereThePaddingWas) {
    std::string iv, otherIv;
    // Padding adds 1 to 16 bytes, so an empty text fills one block and sixteen letters fill two.
    EXPECT_EQ(CryptUtil::EncryptAES(Key, "", otherIv).size(), 16u);
    const std::string cipher = CryptUtil::EncryptAES(Key, "sixteen letters!", iv);
    EXPECT_NE(iv, otherIv);
    // DecryptAES keeps the length of the cipher, so the 16 bytes of padding come back as zeros;
    // Open, above, returns the text without them.
    EXPECT_EQ(CryptUtil::DecryptAES(Key, cipher, iv), "sixteen letters!" + std::string(16, '\0'));
}

TEST(Crypt, RefusesDamagedEnvelopes) {
    for (const char* sealed : {
             "",
             "null",
             "{}",
             "[]",
             R"({"iv":"ABCDEFGHIJKLMNOP"})",
             R"({"encrypt":"4WKWv9XBT/BoLJI3AIvZmYV4v6IzdMvOmzwPoT/G1aM="})",
             R"({"iv":"ABCDEFGHIJKLMNOPQ","encrypt":"4WKWv9XBT/BoLJI3AIvZmYV4v6IzdMvOmzwPoT/G1aM="})",
             R"({"iv":"ABCDEFGHIJKLMNOP","encrypt":"AAAA"})",
             R"({"iv":"ABCDEFGHIJKLMNOP","encrypt":"AAAAAAAAAAAAAAAAAAAAAA=="})",
             R"({"iv":16,"encrypt":"4WKWv9XBT/BoLJI3AIvZmYV4v6IzdMvOmzwPoT/G1aM="})",
         })
        EXPECT_THROW(CryptData::Open(Key, sealed), std::runtime_error) << sealed;
    EXPECT_THROW(CryptData::Seal("short", "text"), std::runtime_error);
}

TEST(Base64, RoundTripsEveryPaddingAndRefusesAnythingElse) {
    // One, two and three bytes cover each padding; the last case also brings in "+" and "/".
    const struct {
        const char *bytes, *text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        // A line feed at the end is accepted, but a space inside is refused below.
        EXPECT_EQ(Base64::Decode(std::string(text) + "\n"), bytes);
    }
    for (const char* text : {"Zg=", "Z===", "====", "Zg==Zg==", "Zm 8", "Zm-_"})
        EXPECT_THROW(Base64::Decode(text), std::runtime_error) << text;
}

} // namespace
