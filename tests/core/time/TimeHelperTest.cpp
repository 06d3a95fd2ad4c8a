// The clock's own arithmetic: HTTP dates, day number, duration formats, stamps, date conversions.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/time/DateTime.h"
#include "support/BootFixture.h"

namespace {

class TimeHelperTest : public BootTest {};

TEST(HttpDate, ReadsTheThreeFormsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<int64_t> utc;
    };
    // The accepted forms are RFC 1123, RFC 850 with a two-digit year (94 means 1994) and asctime,
    // which pads a one-digit day with a space. Outer blanks are tolerated, but a one-digit hour,
    // hour 24 or a zone other than GMT is refused.
    const Case cases[] = {
        {"Mon, 21 Dec 2026 05:11:51 GMT", 1797829911},
        {"  Sun, 06 Nov 1994 08:49:37 GMT ", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Thu, 29 Feb 2024 00:00:00 GMT", 1709164800},
        {"Fri, 29 Feb 2023 00:00:00 GMT", std::nullopt},  // not a leap year
        {"Mon, 21 Dec 2026 24:00:00 GMT", std::nullopt},
        {"Mon, 21 Foo 2026 05:11:51 GMT", std::nullopt},
        {"Mon, 21 Dec 2026 05:11:51 CET", std::nullopt},
        {"Mon, 21 Dec 2026 5:11:51 GMT", std::nullopt},
        {"2026-12-21T05:11:51Z", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
    };
    // Comparing optionals keeps a refused text apart from a valid time of 0.
    for (const auto& c : cases) EXPECT_EQ(ParseHttpDate(c.text), c.utc) << c.text;
}

TEST_F(TimeHelperTest, DayNumberChangesAtTheStampsMidnight) {
    // Whole days of 86400 s are counted and the rest is cut off: 1797868800 is 20808 days and
    // 57600 s, which still gives 20808. A stamp just below zero reads as day 0, not -1.
    const std::pair<double, double> cases[] = {{0, 0}, {-5, 0}, {86399, 0}, {86400, 1}, {1797868800, 20808}};
    EXPECT_EQ(TimeHelper::GetNowDay(), 0);  // before the first read
    for (auto [stamp, day] : cases) {
        TimeHelper::netTimeStamp = stamp;
        EXPECT_EQ(TimeHelper::GetNowDay(), day) << stamp;
    }
}

TEST_F(TimeHelperTest, DurationFormats) {
    struct Case {
        int seconds;
        const char* full;
        const char* withoutH;
        const char* minutes;
    };
    // The second format drops the hours, so 3600 and 360000 both read 00:00; the third folds them
    // into the minutes, so 3725 s becomes 62:05. Hours and minutes may outgrow two digits.
    const Case cases[] = {
        {3725, "01:02:05", "02:05", "62:05"},
        {360000, "100:00:00", "00:00", "6000:00"},
        {59, "00:00:59", "00:59", "00:59"},
        {3600, "01:00:00", "00:00", "60:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeHelper::GetFormatTime(c.seconds), c.full);
        EXPECT_EQ(TimeHelper::GetFormatTimeWithoutH(c.seconds), c.withoutH);
        EXPECT_EQ(TimeHelper::GetFormatTimeMinute(c.seconds), c.minutes);
    }
    EXPECT_EQ(TimeHelper::timeFillZero(7), "07");
    // Padding goes by text width, and the sign already fills the second place.
    EXPECT_EQ(TimeHelper::timeFillZero(-7), "-7");
    EXPECT_EQ(TimeHelper::timeFillZero(12), "12");
}

TEST_F(TimeHelperTest, StampTextRoundTripsAndDifferencesAreSeconds) {
    TimeHelper::netTimeStamp = 1797897600;
    std::string now = TimeHelper::GetNowTimeString();
    EXPECT_EQ(now, "1797897600");
    EXPECT_EQ(TimeHelper::GetTimeDifference_Minute(now), 0);
    // The result is now minus the stamp in seconds, despite the name: 1797897600 - 1797897480 =
    // 120, not 2.
    EXPECT_EQ(TimeHelper::GetTimeDifference_Minute("1797897480"), 120);
    EXPECT_EQ(TimeHelper::StampText(0), "0");
    engine::LogCapture log;
    EXPECT_EQ(TimeHelper::ParseStamp("12ab"), 0);  // a broken stored stamp reads as 0, with a line
    EXPECT_TRUE(log.Contains("12ab"));
}

TEST_F(TimeHelperTest, TimeStampRoundsHalvesToEvenWithoutZone) {
    // The eight-hour offset is set to show that it is not applied: 05:11:51 gives the same stamp
    // as the GMT text in the HTTP date test.
    engine::DeviceClock::Set(std::make_shared<engine::FakeDeviceClock>(0, 8 * 3600));
    EXPECT_EQ(TimeHelper::GetTimeStamp(DateTime{2026, 12, 21, 5, 11, 51}), 1797829911);
    // Rounding half up would give 3 here; only the pair 2.5 to 2 and 3.5 to 4 shows rounding to
    // even.
    EXPECT_EQ(TimeHelper::GetTimeStamp(DateTime{1970, 1, 1, 0, 0, 2.5}), 2);
    EXPECT_EQ(TimeHelper::GetTimeStamp(DateTime{1970, 1, 1, 0, 0, 3.5}), 4);
    EXPECT_EQ(TimeHelper::GetTimeStamp(TimeHelper::originDateTime), 0);
}

TEST_F(TimeHelperTest, DateTimeIsLocalAndFallsBackOutsideTheCalendar) {
    auto clock = std::make_shared<engine::FakeDeviceClock>(1797829911, 8 * 3600);
    engine::DeviceClock::Set(clock);
    EXPECT_EQ(TimeHelper::GetDateTime(1797829911), (DateTime{2026, 12, 21, 13, 11, 51}));
    EXPECT_EQ(TimeHelper::GetDateTime(0), (DateTime{1970, 1, 1, 8, 0, 0}));
    // Out of range: the device's local now minus 30 days.
    EXPECT_EQ(TimeHelper::GetDateTime(INT64_MAX), (DateTime{2026, 11, 21, 13, 11, 51}));
    // This lies roughly 2218 years before 1970, ahead of year 1, so the lower end falls back to
    // the same date as the upper one.
    EXPECT_EQ(TimeHelper::GetDateTime(-70000000000), (DateTime{2026, 11, 21, 13, 11, 51}));
}

}  // namespace
