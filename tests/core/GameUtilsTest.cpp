/*
 * Checks the time, calendar, countdown, store, parsing, random, splitting and geometry helpers
 * against tables of worked results. Tests that touch the clock, the store, the random generator or
 * the log run under the GameTest fixture, aliased to GameUtils so that they report under the name
 * of the code they check; most of the purely computing helpers are plain TESTs. Time tests first
 * freeze the simulated clock through setLocal and then call helpers that take no time argument, so
 * the clock has to be set before each read. Loops over cases open a SCOPED_TRACE so that a failure
 * names its row.
 */
#include "src/core/GameUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/common/GameTest.h"

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace
{

using GameUtils = testing_support::GameTest;

// The fields are local time and the time of day defaults to midnight, so a case that only cares
// about the date can leave it out.
void setLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    eng::Clock::setSimulated(eng::Clock::fromLocal(year, month, day, hour, minute, second));
}

// The expected values follow from (year - 2000) * 366 days, plus the day of the year counted from
// 0, plus the seconds of the day. For 2026 that is 26 * 31622400 = 822182400, and 15 June adds 31
// + 28 + 31 + 30 + 31 + 14 = 165 days.
TEST_F(GameUtils, GameTimeCountsYearsOf366DaysFromTheLocalClock)
{
    struct Case
    {
        int year, month, day, hour, minute, second;
        int gameTime;
    };
    const Case cases[] = {
        // year month day hour min sec -> game time
        {2026, 1, 1, 0, 0, 0, 822182400},
        {2026, 12, 31, 0, 0, 0, 822182400 + 364 * 86400},
        {2026, 12, 31, 23, 59, 59, 822182400 + 364 * 86400 + 86399},
        {2024, 12, 31, 0, 0, 0, 24 * 31622400 + 365 * 86400}, // a leap year's last day is day 365
        {2024, 3, 1, 0, 0, 0, 24 * 31622400 + 60 * 86400},    // 29 February counts
        {2000, 1, 1, 0, 0, 1, 1},
        {2026, 6, 15, 13, 7, 9, 822182400 + 165 * 86400 + 13 * 3600 + 7 * 60 + 9},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        setLocal(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(getGameTime(), c.gameTime);
    }
}

// With 366-day years the last day of 2026 is day 364, so day 365 does not occur: noon on 31
// December is 26 * 366 + 364 days, noon on 1 January is 27 * 366, two days more. In 2024 the last
// day is day 365 and the step is one day.
TEST_F(GameUtils, GameTimeJumpsAnExtraDayAcrossTheEndOfA365DayYear)
{
    // Stored end times rely on this: a countdown across New Year after a 365-day year shows a
    // day more than the wall clock has left.
    setLocal(2026, 12, 31, 12);
    const int before = getGameTime();
    setLocal(2027, 1, 1, 12);
    EXPECT_EQ(getGameTime() - before, 2 * 86400);
    // An event set on 31 December to end three game days later shows one day left on
    // 1 January, a day after it was set.
    const int endTime = before + 3 * 86400;
    // 3 days minus the 2 that game time jumped leaves exactly 86400 seconds, which formatTime
    // writes with minutes because the hours are zero.
    EXPECT_EQ(formatTime(endTime - getGameTime()), "1d 0m");

    // After a leap year the two clocks agree.
    setLocal(2024, 12, 31, 12);
    const int leap = getGameTime();
    setLocal(2025, 1, 1, 12);
    EXPECT_EQ(getGameTime() - leap, 86400);
}

TEST_F(GameUtils, CalendarFieldsComeFromTheLocalClock)
{
    setLocal(2028, 2, 29, 21, 45, 30);
    // The day of the year counts from 0: 31 days of January and 28 of February come before the
    // 29th, hence 59. Day of month and month count from 1.
    EXPECT_EQ(getDayOfYear(), 59);
    EXPECT_EQ(getHourOfDay(), 21);
    EXPECT_EQ(currentMinute(), 45);
    EXPECT_EQ(getSec(), 30);
    EXPECT_EQ(currentDayOfMonth(), 29);
    EXPECT_EQ(currentMonth(), 2);
    EXPECT_EQ(daysInMonth(), 29);

    struct Case
    {
        int year, month, days;
    };
    // The February rows hold the full leap rule: 2100 divides by 100 but not by 400 and has 28
    // days, 2000 divides by 400 and has 29. July and August are both here because two 31-day
    // months follow each other.
    const Case cases[] = {{2100, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2026, 2, 28},  {2026, 1, 31},
                          {2026, 4, 30}, {2026, 7, 31}, {2026, 8, 31}, {2026, 11, 30}, {2026, 12, 31}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        setLocal(c.year, c.month, 1);
        EXPECT_EQ(daysInMonth(), c.days);
    }
    // A month outside 1 to 12 gives 0 days instead of reading past a table or wrapping into the
    // next year.
    EXPECT_EQ(daysInMonthOf(2026, 13), 0);
}

// The three forms part ways at one day. formatTime switches to its two leading units, with minutes
// in place of hours when the hour is 0. formatTimeShort drops the days but picks its layout by the
// whole time, so 86400 + 120 gives 00:02:00 and not 02:00. formatTimeLong keeps a two-digit hour
// after two spaces. Negative seconds read as 0.
TEST(CountdownTexts, FormatsEveryForm)
{
    struct Case
    {
        int secs;
        const char* time;
        const char* shortForm;
        const char* longForm;
    };
    const Case cases[] = {
        // seconds, formatTime, formatTimeShort, formatTimeLong
        {0, "00:00:00", "00:00", "00:00:00"},
        {59, "00:00:59", "00:59", "00:00:59"},
        {61, "00:01:01", "01:01", "00:01:01"},
        {3599, "00:59:59", "59:59", "00:59:59"},
        {3600, "01:00:00", "01:00:00", "01:00:00"},
        {86399, "23:59:59", "23:59:59", "23:59:59"},
        {86400, "1d 0m", "00:00:00", "1d  00h"},
        {86400 + 120, "1d 2m", "00:02:00", "1d  00h"},
        {86400 + 3599, "1d 59m", "00:59:59", "1d  00h"},
        {90000, "1d 1h", "01:00:00", "1d  01h"},
        {90061, "1d 1h", "01:01:01", "1d  01h"},
        {2 * 86400 + 5 * 3600, "2d 5h", "05:00:00", "2d  05h"},
        {12 * 86400 + 23 * 3600 + 59 * 60, "12d 23h", "23:59:00", "12d  23h"},
        {-5, "00:00:00", "00:00", "00:00:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.secs);
        EXPECT_EQ(formatTime(c.secs), c.time);
        EXPECT_EQ(formatTimeShort(c.secs), c.shortForm);
        EXPECT_EQ(formatTimeLong(c.secs), c.longForm);
    }
}

TEST_F(GameUtils, StoreWrappersReadDefaultsAndWriteThrough)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    // A missing key returns the caller's default, here values that differ from 0 and false so that
    // a plain store read could not pass for it.
    EXPECT_EQ(getUserInt("absent", 7), 7);
    EXPECT_TRUE(getBoolDefault("absent", true));
    setIntDefault("count", 42);
    setUserBool("flag", true);
    EXPECT_EQ(store.getInt("count"), 42);
    // Checking the stored type as well as the value matters because an int 1 would also read back
    // as true.
    EXPECT_EQ(store.typeOf("flag"), eng::KeyValueStore::Type::Bool);
    EXPECT_EQ(getUserInt("count", 0), 42);
    EXPECT_TRUE(getBoolDefault("flag", false));
    // An int reads as a bool and the reverse, as the store defines it.
    EXPECT_TRUE(getBoolDefault("count", false));
    EXPECT_EQ(getUserInt("flag", 0), 1);
}

// Leading blanks and one sign are accepted, then digits are read up to the first other character,
// so "3*4" gives 3. A sign must touch its digits. Values beyond the int range give 0 and are not
// clamped: 2147483647 is kept, 2147483648 becomes 0.
TEST(ParseIntLikeAtoi, GivesAtoisResultAndZeroOnOverflow)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"-100", -100},
        {"+7", 7},
        {"  \t42x", 42},
        {"3*4", 3},
        {"007", 7},
        {"- 5", 0},
        {"--5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseIntLikeAtoi(c.text), c.value);
    }
}

TEST_F(GameUtils, RandomNumbersComeFromTheSeededGenerator)
{
    eng::random::seed(99);
    const int a = randomInt(), b = randomInt();
    // Seeding again with the same number must replay the same sequence, which shows that randomInt
    // draws from this generator and from no other source.
    eng::random::seed(99);
    EXPECT_EQ(randomInt(), a);
    EXPECT_EQ(randomInt(), b);
    for (int i = 0; i < 1000; ++i)
        ASSERT_GE(randomInt(), 0);
}

TEST_F(GameUtils, PickDistinctRandomGivesDistinctNonZeroValuesInRange)
{
    for (int range : {2, 3, 6, 10, 50})
    {
        // Zero is excluded, so a range of 10 offers the 9 values 1 to 9 and the largest count that
        // can be met is range - 1. The loop runs up to that count, where every value has to be
        // used exactly once.
        for (int count = 1; count < range; ++count)
        {
            SCOPED_TRACE(testing::Message() << "range " << range << " count " << count);
            // Filling with -1 first makes a slot left unwritten fail the lower bound below.
            std::vector<int> out(count, -1);
            pickDistinctRandom(out.data(), count, range);
            // The set drops duplicates, so its size equals count only if all values differ; being
            // sorted, its first and last elements are the minimum and maximum.
            const std::set<int> distinct(out.begin(), out.end());
            EXPECT_EQ(int(distinct.size()), count);
            EXPECT_GE(*distinct.begin(), 1);
            EXPECT_LE(*distinct.rbegin(), range - 1);
        }
    }
}

TEST_F(GameUtils, PickDistinctRandomWithTooFewValuesFillsWhatItCanAndReturns)
{
    struct Case
    {
        int count, range;
        std::vector<int> out;
    };
    // Range 3 offers only 1 and 2, so the third slot gets 0; ranges of 1 and below offer nothing
    // and the whole array becomes 0. The -1 fill shows that the zeros are really written. The call
    // must also return, although it cannot find enough distinct values.
    const Case cases[] = {
        // count, range -> out
        {3, 3, {1, 2, 0}},
        {2, 1, {0, 0}},
        {2, 0, {0, 0}},
        {2, -4, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " range " << c.range);
        std::vector<int> out(c.count, -1);
        pickDistinctRandom(out.data(), c.count, c.range);
        EXPECT_EQ(out, c.out);
    }
    EXPECT_TRUE(logContains("pickDistinctRandom"));
    pickDistinctRandom(nullptr, 3, 10); // nothing to fill: no crash
}

// Without skipEmpty, n delimiters give n + 1 pieces, so "a*b*" ends in an empty piece and an empty
// text is one empty piece. Each character of the delimiter string cuts on its own: "a,;b" is cut
// twice and has an empty middle. No delimiters leave the text whole.
TEST(SplitString, CutsAtEveryDelimiterAndKeepsOrDropsEmptyPieces)
{
    using V = std::vector<std::string>;
    struct Case
    {
        const char* text;
        const char* delimiters;
        bool skipEmpty;
        V pieces;
    };
    const Case cases[] = {
        // text, delimiters, skipEmpty -> pieces
        {"3*-100*7*0*1", "*", false, {"3", "-100", "7", "0", "1"}},
        {"1**3", "*", false, {"1", "", "3"}},
        {"1**3", "*", true, {"1", "3"}},
        {"a*b*", "*", false, {"a", "b", ""}},
        {"a*b*", "*", true, {"a", "b"}},
        {"*a", "*", false, {"", "a"}},
        {"", "*", false, {""}},
        {"", "*", true, {}},
        {"7", "*", false, {"7"}},
        {"a,b;c", ",;", false, {"a", "b", "c"}},
        {"a,;b", ",;", false, {"a", "", "b"}},
        {"abc", "", false, {"abc"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" by \"" << c.delimiters << '"');
        EXPECT_EQ(splitString(c.text, c.delimiters, c.skipEmpty), c.pieces);
    }
}

TEST(Geometry, DistancesAndStackOffsets)
{
    EXPECT_FLOAT_EQ(divideFloat(7, 2), 3.5f);
    EXPECT_FLOAT_EQ(distance(1, 2, 4, 6), 5.0f);
    EXPECT_FLOAT_EQ(distance(3, 3, 3, 3), 0.0f);

    struct Case
    {
        int index, count, spacing;
        float x;
    };
    const eng::Vec2 base{100, 40};
    // The rows fit x = base + (index + 1) * spacing - spacing / 2 - count * spacing / 2 in integer
    // division. For one item at spacing 5 that is 100 + 5 - 2 - 2 = 101, one off the base; at even
    // spacings the stack is centred on it. Only x moves.
    const Case cases[] = {
        // index, count, spacing -> x
        {0, 1, 80, 100}, {0, 2, 80, 60},  {1, 2, 80, 140}, {0, 3, 80, 20}, {1, 3, 80, 100}, {2, 3, 80, 180},
        {0, 4, 80, -20}, {3, 4, 80, 220}, {0, 1, 5, 101},  {0, 2, 5, 98},  {1, 2, 5, 103}, // odd spacing: both halvings
                                                                                           // truncate
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.index << " of " << c.count << " spacing " << c.spacing);
        const eng::Vec2 p = getStackOffsetByIndex(base, c.index, c.count, c.spacing);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, 40);
    }
}

// The third argument is the sideways offset and the fourth the way along the segment, both as
// fractions of its length. From (10, 10) to (50, 10), with 0.5 and 0.25, the point is x = 10 + 40
// * 0.25 = 20 and y = 10 - 40 * 0.5 = -10.
TEST(Geometry, CurveControlPointLiesToTheRightOfTheFlight)
{
    // Flying up (+y): the right side is +x.
    eng::Vec2 p = getCurveControlPoint({0, 0}, {0, 100}, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 25);
    EXPECT_FLOAT_EQ(p.y, 50);
    // Flying right (+x): the right side is -y.
    p = getCurveControlPoint({10, 10}, {50, 10}, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(p.x, 20);
    EXPECT_FLOAT_EQ(p.y, -10);
    // No sideways part: a point on the segment.
    p = getCurveControlPoint({0, 0}, {30, 40}, 0, 1);
    EXPECT_FLOAT_EQ(p.x, 30);
    EXPECT_FLOAT_EQ(p.y, 40);
}

TEST_F(GameUtils, TallScreenFlagIsSetAndRead)
{
    EXPECT_FALSE(isTallScreen());
    setTallScreen(true);
    EXPECT_TRUE(isTallScreen());
    // Setting it back checks that the flag can be cleared and leaves it as the test found it.
    setTallScreen(false);
    EXPECT_FALSE(isTallScreen());
}

} // namespace
