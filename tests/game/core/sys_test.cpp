/*
 * Checks the static helpers of Orvek_Sys: numbers, clock times and dates as text, the comparison
 * of dates, the screen set-up and the point test. The formatting helpers are compared with fixed
 * tables, and a failed case prints its input. The screen cases read static fields that
 * Orvek_SysInit rewrites, so each expectation belongs to the call just before it.
 */
#include <gtest/gtest.h>

#include "game/core/system/orvek_sys.h"

namespace {

using S = Orvek_Sys;

TEST(Formatting, ThousandsSeparatedByCommas) {
    // 1005 guards the zeros inside a group, which must not read 1,5; the negative case pins that
    // numbers below zero get no commas.
    const std::pair<int, const char*> cases[] = {{999, "999"},           {1000, "1,000"},
                                                 {1000000, "1,000,000"}, {12345678, "12,345,678"},
                                                 {-1234, "-1234"},       {1005, "1,005"}};
    for (auto [number, text] : cases) EXPECT_EQ(S::NumberToStringSeparationByComma(number), text) << number;
}

TEST(Formatting, SecondsAsClockSections) {
    struct Case {
        int number, sections;
        const char* text;
    };
    // Fewer sections drop the larger units without folding them in: 3725 is 1 h 2 min 5 s, so two
    // sections give 02:05, not 62:05. Hours do not wrap at a day.
    const Case cases[] = {{59, 3, "00:00:59"}, {3725, 3, "01:02:05"},    {3725, 2, "02:05"},
                          {5, 1, "05"},        {360000, 3, "100:00:00"}, {42, 0, ""}};
    for (const Case& c : cases) EXPECT_EQ(S::NumberToStringSeparationByColon(c.number, c.sections), c.text) << c.number;
    EXPECT_EQ(S::NumberToStringSeparationByColon(3725), "01:02:05");
}

TEST(Formatting, DatesCompareByNumber) {
    struct Case {
        const char *a, *b;
        int result;
    };
    // 1 means the second date is later, -1 that it is earlier. A missing month or day gives -2 if
    // the first date lacks it, even when both do, and 2 if only the second does.
    const Case cases[] = {{"2013-1-9", "2013-01-10", 1}, {"2013-05-02", "2013-05-01", -1},
                          {"2013-05", "2013-05-01", -2}, {"2013-05-01", "2013", 2},
                          {"2013", "2014", -2},          {"2013-05-01", "2013-5-1", 0}};
    for (const Case& c : cases) EXPECT_EQ(S::CompareDate(c.a, c.b), c.result) << c.a << " " << c.b;
}

TEST(Formatting, DateAndTimeShapes) {
    const std::string date = S::GetDate();
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[4], '-');
    EXPECT_EQ(date[7], '-');
    const std::string time = S::GetTime();
    // The hour may have one digit, so the last colon is counted from the end.
    EXPECT_TRUE(time.size() == 7 || time.size() == 8) << time;
    EXPECT_EQ(time[time.size() - 3], ':');
}

TEST(Screen, LargerScreensAreCentred) {
    S::Orvek_SysInit(1136, 640);
    EXPECT_FALSE(S::iPad);
    EXPECT_EQ(S::screenOffset, glm::vec2(0, 0));
    S::Orvek_SysInit(1024, 768);
    EXPECT_TRUE(S::iPad);
    EXPECT_EQ(S::screenOffset, glm::vec2(32, 64));
    EXPECT_EQ(S::SIZE, 2);  // the high-resolution screens are always taken
}

TEST(Screen, PointsOnAnEdgeAreOutside) {
    // The rectangle spans x 10 to 40 and y 20 to 60; only points strictly between count.
    const OrvekRect rect{10, 20, 30, 40};
    EXPECT_TRUE(S::PointInRect({11, 21}, rect));
    EXPECT_FALSE(S::PointInRect({10, 30}, rect));
    EXPECT_FALSE(S::PointInRect({20, 60}, rect));
    EXPECT_FALSE(S::PointInRect({41, 30}, rect));
}

}  // namespace
