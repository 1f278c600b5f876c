#include "src/core/GameUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

std::string printed(const char* format, int a, int b)
{
    char out[64];
    std::snprintf(out, sizeof out, format, a, b);
    return out;
}

std::string printed(const char* format, int a, int b, int c)
{
    char out[64];
    std::snprintf(out, sizeof out, format, a, b, c);
    return out;
}

// The countdowns are written digit by digit: on every kind of value (each digit count of days,
// hours, minutes and seconds, up to the largest int) they read as the printf forms they stand for.
TEST(CountdownText, ReadsAsItsPrintfFormOnEveryRangeOfValues)
{
    std::vector<int> secs = {0,     1,     9,     10,    59,     60,     599,     600,      3599,        3600,
                             35999, 36000, 86399, 86400, 863999, 864000, 8640000, 86400000, INT_MAX - 1, INT_MAX};
    for (int s = 0; s < 200000; s += 997)
        secs.push_back(s * 13);
    for (int s : secs)
    {
        SCOPED_TRACE(s);
        const int days = s / 86400, rest = s % 86400;
        const std::string clock = printed("%02d:%02d:%02d", rest / 3600, s / 60 % 60, s % 60);
        EXPECT_EQ(formatTime(s), s < 86400     ? clock
                                 : rest < 3600 ? printed("%dd %dm", days, rest / 60)
                                               : printed("%dd %dh", days, rest / 3600));
        EXPECT_EQ(formatTimeShort(s), s < 3600 ? printed("%02d:%02d", s / 60, s % 60) : clock);
        EXPECT_EQ(formatTimeLong(s), s < 86400 ? clock : printed("%dd  %02dh", days, rest / 3600));
        EXPECT_EQ(formatTimeDays(s), s < 86400 ? clock : std::to_string(days) + "d " + clock);
    }
}

} // namespace
