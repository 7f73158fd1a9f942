/*
 * Checks the conversions between a time in seconds since 1970 and text in one of several numbered
 * formats. The fixture changes the TZ variable of the whole process and restores it after each
 * test, with tzset after each change so that the C library takes it up.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/date_time.h"
#include "base/wide_string.h"

namespace {

// Every conversion uses local time; the tests pin it to a zone with a fixed
// offset and no daylight saving.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        hadTz = tz != nullptr;
        if (hadTz) {
            // Copied, because setenv may invalidate the text getenv returned.
            savedTz = tz;
        }
        // POSIX counts hours west of Greenwich, so UTC-2 is two hours ahead of UTC.
        setenv("TZ", "UTC-2", 1);
        tzset();
    }
    void TearDown() override
    {
        if (hadTz) {
            setenv("TZ", savedTz.c_str(), 1);
        } else {
            // A variable that was not set is removed; an empty one would not be the same state.
            unsetenv("TZ");
        }
        tzset();
    }

    bool hadTz = false;
    std::string savedTz;
};

TEST_F(DateTimeTest, FormatsByIndex)
{
    // 2024-03-05 06:07:08 UTC, 08:07:08 in the pinned zone.
    const int64_t time = 1709618828;
    const char* expected[] = {"08:07:08, 05 - 03 - 2024", "05 - 03 - 2024",      "2024-03-05",
                              "08:07:08",                 "2024-03-05_08:07:08", "2024-03-05-08-07-08",
                              "2024-03-05T08:07:08"};
    for (int index = 0; index < dateTimeFormatCount; ++index) {
        EXPECT_EQ(timeToStr(time, index), expected[index]) << index;
    }
    // Indexes run from 0 to 6; outside them the text is empty.
    EXPECT_EQ(timeToStr(time, -1), "");
    EXPECT_EQ(timeToStr(time, 7), "");
}

TEST_F(DateTimeTest, ReadsDatesAtTheCurrentTimeOfDay)
{
    const int64_t before = std::time(nullptr);
    int64_t time = -1;
    ASSERT_TRUE(strToTime(time, TWideString("2024-02-30"), 2));
    const int64_t after = std::time(nullptr);
    // 30 February rolls over into 1 March; the time of day is now's.
    EXPECT_EQ(timeToStr(time, 2), "2024-03-01");
    // The 2 hours turn UTC into the pinned zone's time before the day is cut off.
    const int64_t secondsOfDay = (time + 2 * 3600) % 86400;
    EXPECT_GE(secondsOfDay, (before + 2 * 3600) % 86400 - 1);
    EXPECT_LE(secondsOfDay, (after + 2 * 3600) % 86400 + 1);

    ASSERT_TRUE(strToTime(time, TWideString("2011-01-01"), 2));
    EXPECT_EQ(timeToStr(time, 2), "2011-01-01");
}

TEST_F(DateTimeTest, RejectedDatesGiveZero)
{
    // Days are checked against 1 to 31 whatever the month: 32 is refused here, while 30 February
    // rolled over above. The year 2010 is refused, 2011 was taken.
    const char* texts[] = {"2010-05-01", "2024-1-1",   "2024-13-01", "2024-00-10", "2024-05-00",
                           "2024-05-32", "2024/05/01", "2024-05-011", "",          "abcd-ef-gh"};
    for (const char* text : texts) {
        // Starts at 123 to show that a refusal writes 0.
        int64_t time = 123;
        EXPECT_FALSE(strToTime(time, TWideString(text), 2)) << text;
        EXPECT_EQ(time, 0) << text;
    }
    int64_t time = 123;
    // A good date is still refused under format 1.
    EXPECT_FALSE(strToTime(time, TWideString("2024-05-01"), 1));
    EXPECT_EQ(time, 0);
}

}  // namespace
