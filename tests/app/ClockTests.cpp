#include "app/AppDef.h"
#include "app/AppTime.h"
#include "app/TimeUtil.h"

#include <gtest/gtest.h>

TEST(AppTime, IgnoresASmallGapToTheServer) {
    for (const auto& [gap, applied] : {std::pair(45, 45), {30, 0}, {-31, -31}}) {
        AppTime::Instance().CalcServerTime(TimeUtil::UnixTime() + gap);
        EXPECT_EQ(AppTime::UnixTime() - TimeUtil::UnixTime(), applied);
    }
}

TEST(Calendar, WeeksEndOnSundayAndPeriodsIncludeTheirEnds) {
    const int64_t sunday = TimeUtil::DtToUt({2025, 3, 2, 23, 59});
    EXPECT_EQ(TimeUtil::UtToDt(sunday).ToString(AppDef::FormatYmdHm), "25/03/02 23:59");
    EXPECT_TRUE(TimeUtil::IsSameWeek(sunday, TimeUtil::DtToUt({2025, 2, 24})));
    EXPECT_FALSE(TimeUtil::IsSameWeek(sunday, sunday + 60));
    EXPECT_FALSE(TimeUtil::IsSameDay(sunday, INT64_MAX));
    EXPECT_TRUE(AppTime::IsInPeriod(sunday, "2025/3/2 23:59", std::nullopt));
    for (const char* close : {"2025-03-02 23:58:59", "", "2026/02/30", "soon"})
        EXPECT_FALSE(AppTime::IsInPeriod(sunday, std::nullopt, close)) << close;
}
