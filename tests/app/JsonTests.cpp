/*
 * Round-trips a small record through JsonParser and pins down both the exact text written and the
 * input that is refused. Sample's field list drives encoding and decoding alike, and its defaulted
 * equality lets one comparison cover the whole record. Faulty input has to end in a
 * std::runtime_error.
 */
#include "app/JsonParser.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::string_literals;

namespace {

struct Sample {
    int zebra = 0;
    int64_t big = 0;
    float share = 0;
    bool flag = false;
    std::string text;
    std::optional<std::string> date;
    OptionalList<int> list;

    // The order here is the order of the members in the encoded text, so moving a field breaks the
    // expected strings below.
    RECORD_FIELDS(zebra, big, share, flag, text, date, list)
    bool operator==(const Sample&) const = default;
};

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
    const Sample sample{-1, INT64_MAX, 0.1f, true, "é\"\\\n[{", "", {1, 2}};
    const std::string json = JsonParser::Encode(sample);
    EXPECT_EQ(
        json,
        R"({"zebra":-1,"big":9223372036854775807,"share":0.1,"flag":true,"text":"é\"\\\u000a[{","date":"","list":[1,2]})");
    EXPECT_EQ(JsonParser::Decode<Sample>(json), sample);
}

TEST(Json, KeepsAbsentApartFromEmpty) {
    // Absent values are written as null, not left out; an empty string and an empty list have
    // forms of their own.
    EXPECT_TRUE(JsonParser::Encode(Sample{}).ends_with(R"("date":null,"list":null})"));
    const auto absent = JsonParser::Decode<Sample>(R"({"unknown":[{}],"list":null})");
    EXPECT_TRUE(!absent.date && absent.list.IsMissing());
    const auto empty = JsonParser::Decode<Sample>(R"({"date":"","list":[]})");
    EXPECT_TRUE(empty.date && !empty.list.IsMissing());
}

TEST(Json, NeverWritesANumberItCouldNotRead) {
    EXPECT_EQ(JsonParser::Decode<Sample>(JsonParser::Encode(Sample{.share = NAN})).share, 0);
}

TEST(Json, AllowsTrailingNulsButNoOtherFault) {
    // The s suffix keeps the NUL characters, which a plain literal would end at.
    EXPECT_EQ(JsonParser::Decode<Sample>("{\"zebra\":3} \0\0"s).zebra, 3);
    // The numbers sit just past a limit: 2147483648 is INT_MAX + 1. The 100000 open brackets
    // belong to an unknown member, so skipping it must also end in an exception and not in an
    // exhausted stack.
    for (const std::string& json :
         {""s, "null"s, "[]"s, "{} x"s, "{}\0x"s, R"({"zebra":"1"})"s, R"({"zebra":1.5})"s, R"({"zebra":null})"s,
          R"({"zebra":2147483648})"s, R"({"big":9223372036854775808})"s, R"({"share":1e39})"s, R"({"flag":1})"s,
          "{\"text\":\"\xff\"}"s, R"({"unknown":)" + std::string(100000, '[')})
        EXPECT_THROW(JsonParser::Decode<Sample>(json), std::runtime_error) << json.substr(0, 40);
    EXPECT_THROW(JsonParser::DecodeList<Sample>("null"), std::runtime_error);
}

} // namespace
