/*
 * Pins down the rules for time: when a gap to the server counts, where weeks and periods end, and
 * which texts pass as an HTTP date. The calendar cases stand right at the limits, one step inside
 * and one outside. The date cases run from one table, in which a missing date means that the
 * parser must refuse the text.
 */
#include "app/AppDef.h"
#include "app/AppTime.h"
#include "app/TimeUtil.h"

#include <gtest/gtest.h>

TEST(AppTime, IgnoresASmallGapToTheServer) {
    // A gap of 30 seconds is ignored, while 45 and -31 are applied in full. The 30 comes after the
    // 45, so it also shows that a small gap clears the correction made before.
    for (const auto& [gap, applied] : {std::pair(45, 45), {30, 0}, {-31, -31}}) {
        AppTime::Instance().CalcServerTime(TimeUtil::UnixTime() + gap);
        EXPECT_EQ(AppTime::UnixTime() - TimeUtil::UnixTime(), applied);
    }
}

TEST(Calendar, WeeksEndOnSundayAndPeriodsIncludeTheirEnds) {
    // The last minute of a Sunday: the Monday before it, February 24, is in the same week, and 60
    // seconds later a new week begins.
    const int64_t sunday = TimeUtil::DtToUt({2025, 3, 2, 23, 59});
    EXPECT_EQ(TimeUtil::UtToDt(sunday).ToString(AppDef::FormatYmdHm), "25/03/02 23:59");
    EXPECT_TRUE(TimeUtil::IsSameWeek(sunday, TimeUtil::DtToUt({2025, 2, 24})));
    EXPECT_FALSE(TimeUtil::IsSameWeek(sunday, sunday + 60));
    // The largest possible time must give a plain no.
    EXPECT_FALSE(TimeUtil::IsSameDay(sunday, INT64_MAX));
    EXPECT_TRUE(AppTime::IsInPeriod(sunday, "2025/3/2 23:59", std::nullopt));
    // An end that cannot be read as a date, such as February 30, closes the period, whereas a
    // missing end leaves it open.
    for (const char* close : {"2025-03-02 23:58:59", "", "2026/02/30", "soon"})
        EXPECT_FALSE(AppTime::IsInPeriod(sunday, std::nullopt, close)) << close;
}

TEST(Calendar, ReadsEachFormOfAnHttpDate) {
    const DateTime sample{1994, 11, 6, 8, 49, 37, true};
    // Years with two digits are read against `currentYear`: from 2026, 76 is 2076 but 77 is 1977.
    // A second of 60 rolls over into the next minute, here into the new year. The weekday must be
    // spelled properly but need not match: November 6, 2094 is a Saturday, yet "Sunday" is
    // accepted.
    const struct {
        const char* text;
        std::optional<DateTime> date;
        int currentYear = 2026;
    } cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", sample},
        {"Sunday, 06-Nov-94 08:49:37 GMT", sample},
        {"Sun Nov  6 08:49:37 1994", sample},
        {"Sun Nov 06 08:49:37 1994", sample},
        {" Sun, 06 Nov 1994 08:49:37 GMT ", sample},
        // A two-digit year lies at most 50 years ahead.
        {"Wednesday, 01-Jan-76 00:00:00 GMT", DateTime{2076, 1, 1, 0, 0, 0, true}},
        {"Saturday, 01-Jan-77 00:00:00 GMT", DateTime{1977, 1, 1, 0, 0, 0, true}},
        {"Sunday, 06-Nov-94 08:49:37 GMT", DateTime{2094, 11, 6, 8, 49, 37, true}, 2080},
        {"Wed, 31 Dec 2025 23:59:60 GMT", DateTime{2026, 1, 1, 0, 0, 0, true}},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
        {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 94 08:49:37 GMT", std::nullopt},
        {"Sun, 31 Feb 1994 08:49:37 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 GMT junk", std::nullopt},
        {"Sun, 06 Nov 0000 08:49:37 GMT", std::nullopt},
        {"Sun, 06-Nov-94 08:49:37 GMT", std::nullopt},
        {"Sunday, 06 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sunday, 06-Nov-1994 08:49:37 GMT", std::nullopt},
        {"Sun Nov 6 08:49:37 1994", std::nullopt},
        {"Sun Nov  6 08:49:37 1994 GMT", std::nullopt},
        {"Sun Nov  6 08:49 1994", std::nullopt},
        {"Sun, 06 nov 1994 08:49:37 GMT", std::nullopt},
        {"Son, 06 Nov 1994 08:49:37 GMT", std::nullopt},
        {"Sun, -6 Nov 1994 08:49:37 GMT", std::nullopt},
    };
    for (const auto& expected : cases) {
        const auto date = DateTime::ParseHttp(expected.text, expected.currentYear);
        EXPECT_EQ(date.has_value(), expected.date.has_value()) << expected.text;
        // A wrong presence is already reported above; this test keeps an empty optional from being
        // read.
        if (date && expected.date) {
            EXPECT_EQ(*date, *expected.date) << expected.text;
            EXPECT_TRUE(date->isUtc);
        }
    }
}
