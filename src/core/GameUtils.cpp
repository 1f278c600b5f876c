/*
 * Turns the local clock into calendar fields and a single count of seconds, writes countdown
 * texts, wraps the key-value store and supplies small random, string and geometry helpers. Each
 * clock getter takes its own reading, so fields fetched by separate calls may belong to different
 * instants. The countdown formatters first clamp negatives to 0, then build their digits from the
 * same few append helpers. The tall-screen flag is the only state kept here; it reads false until
 * it is set.
 */
#include "src/core/GameUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

bool tallScreen = false;

int nonNegative(int secs)
{
    return secs < 0 ? 0 : secs;
}

// The countdowns are written digit by digit, not through printf: every event icon, chest and quest
// panel sets one as the map is built, and again at each tick. Every value is non-negative.

/// Appends value in decimal, at least two digits ("%02d").
void appendTwoDigits(std::string& out, int value)
{
    // 5 becomes "05" and 12 stays "12"; a value of 100 or more keeps all its digits.
    if (value < 10)
        out += '0';
    appendNumber(out, value);
}

// Does not wrap the hours, so callers must reduce them to the day part first where days are shown
// separately.
std::string hms(int hours, int minutes, int seconds)
{
    std::string out;
    appendTwoDigits(out, hours);
    out += ':';
    appendTwoDigits(out, minutes);
    out += ':';
    appendTwoDigits(out, seconds);
    return out;
}

} // namespace

// --- game time ---------------------------------------------------------------------------------

int gameTimeOf(const eng::LocalTime& t)
{
    // Midnight plus one minute on 1 January 2001 gives 1 * 31,622,400 + 60 = 31,622,460. Since
    // yearDay never exceeds 365, a later calendar reading always gives a larger number, also
    // across a year's end. The sum fits a 32-bit int until late 2067.
    return (t.year - 2000) * kGameYearSeconds + t.yearDay * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

int getGameTime()
{
    return gameTimeOf(eng::Clock::local());
}
// Counts from 0, as gameTimeOf expects: 1 January is day 0.
int getDayOfYear()
{
    return eng::Clock::local().yearDay;
}
int getHourOfDay()
{
    return eng::Clock::local().hour;
}
int currentMinute()
{
    return eng::Clock::local().minute;
}
int getSec()
{
    return eng::Clock::local().second;
}
int currentDayOfMonth()
{
    return eng::Clock::local().day;
}
int currentMonth()
{
    return eng::Clock::local().month;
}

int daysInMonth()
{
    // One reading supplies both fields, so year and month cannot come from either side of midnight
    // at a year's end.
    const eng::LocalTime now = eng::Clock::local();
    return daysInMonthOf(now.year, now.month);
}

int daysInMonthOf(int year, int month)
{
    switch (month)
    {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // 2024 and 2000 give 29, while 1900 gives 28 because a century must divide by 400.
        return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 29 : 28;
    default:
        return 0;
    }
}

// --- countdown texts ---------------------------------------------------------------------------

void appendNumber(std::string& out, int value)
{
    // The longest int, "-2147483648", takes 11 characters, so the conversion cannot fail and ec
    // needs no check. to_chars writes no terminator, hence the append by range.
    char digits[12];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

std::string formatTime(int secs)
{
    secs = nonNegative(secs);
    if (secs < 86400)
        return hms(secs / 3600, secs / 60 % 60, secs % 60);
    // 93,600 s leaves a rest of 7,200 and gives "1d 2h"; 86,520 s leaves 120 and gives "1d 2m".
    // Exactly one day reads "1d 0m".
    const int rest = secs % 86400;
    std::string out;
    appendNumber(out, secs / 86400);
    out += "d ";
    appendNumber(out, rest < 3600 ? rest / 60 : rest / 3600);
    out += rest < 3600 ? 'm' : 'h';
    return out;
}

std::string formatTimeShort(int secs)
{
    secs = nonNegative(secs);
    if (secs < 3600)
    {
        std::string out;
        appendTwoDigits(out, secs / 60);
        out += ':';
        appendTwoDigits(out, secs % 60);
        return out;
    }
    // 90,000 s is 25 hours, which the % 24 turns into "01:00:00".
    return hms(secs / 3600 % 24, secs / 60 % 60, secs % 60);
}

std::string formatTimeLong(int secs)
{
    secs = nonNegative(secs);
    if (secs < 86400)
        return hms(secs / 3600, secs / 60 % 60, secs % 60);
    return eng::formatString("%dd  %02dh", secs / 86400, secs % 86400 / 3600);
}

std::string formatTimeDays(int secs)
{
    secs = nonNegative(secs);
    // Built from the day part alone, so it serves both results: 190,989 s is two days plus
    // "05:03:09".
    const std::string clock = hms(secs % 86400 / 3600, secs / 60 % 60, secs % 60);
    return secs < 86400 ? clock : eng::formatString("%dd ", secs / 86400) + clock;
}

// --- key-value store ---------------------------------------------------------------------------

int getUserInt(std::string_view key, int def)
{
    return eng::KeyValueStore::shared().getInt(key, def);
}
// Overwrites whatever the key holds; it does not check for an existing value first.
void setIntDefault(std::string_view key, int value)
{
    eng::KeyValueStore::shared().setInt(key, value);
}
bool getBoolDefault(std::string_view key, bool def)
{
    return eng::KeyValueStore::shared().getBool(key, def);
}
void setUserBool(std::string_view key, bool value)
{
    eng::KeyValueStore::shared().setBool(key, value);
}

int parseIntLikeAtoi(std::string_view text)
{
    size_t i = 0;
    // The range from tab to carriage return also covers newline, vertical tab and form feed.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    // Consumes at most one sign, so "+-5" stops at the second sign and yields 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulate as a negative number, so INT_MIN itself still fits.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        // The limit is tested after every digit, so even a very long run of digits cannot overflow
        // the long long.
        value = value * 10 - (text[i] - '0');
        if (value < INT_MIN)
            return 0;
    }
    if (!negative)
    {
        value = -value;
        // The positive side is one shorter: "2147483648" gives 0, while "-2147483648" is a valid
        // result.
        if (value > INT_MAX)
            return 0;
    }
    return int(value);
}

// --- random numbers ----------------------------------------------------------------------------

int randomInt()
{
    return eng::random::next();
}

void pickDistinctRandom(int* out, int count, int range)
{
    if (out == nullptr || count <= 0)
        return;
    // 0 is never handed out, so a range of 6 offers five values. A range of 1 or less offers none.
    const int available = range > 1 ? range - 1 : 0;
    if (available < count)
    {
        ENG_LOGW("pickDistinctRandom: %d distinct values asked for in 1..%d; the rest are 0", count, range - 1);
        // With range 4 and count 5 the output is 1, 2, 3, 0, 0.
        for (int i = 0; i < count; ++i)
            out[i] = i < available ? i + 1 : 0;
        return;
    }
    // i advances only when a value is accepted; zeros and repeats are drawn again. The check above
    // guarantees enough distinct values for the loop to finish. Redraws grow more frequent as
    // count nears range - 1.
    for (int i = 0; i < count;)
    {
        const int value = eng::random::next() % range;
        if (value == 0)
            continue;
        bool taken = false;
        for (int k = 0; k < i && !taken; ++k)
            taken = out[k] == value;
        if (!taken)
            out[i++] = value;
    }
}

// --- strings -----------------------------------------------------------------------------------

std::vector<std::string> splitString(std::string_view text, std::string_view delimiters, bool skipEmpty)
{
    // Each piece is made once from the run of text up to the next delimiter (the stored lists
    // split here hold dozens of numbers).
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find_first_of(delimiters, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!skipEmpty || !piece.empty())
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        // After a trailing delimiter start equals the text's size, where substr still returns an
        // empty view instead of throwing. So "a,b," cut at "," gives "a", "b" and "".
        start = end + 1;
    }
}

// --- geometry ----------------------------------------------------------------------------------

float divideFloat(float a, float b)
{
    return a / b;
}

float distance(float x1, float y1, float x2, float y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

eng::Vec2 getStackOffsetByIndex(eng::Vec2 base, int index, int count, int spacing)
{
    // With spacing 100, three icons get -100, 0 and 100, and two get -50 and 50. Odd spacings may
    // sit one unit off centre: spacing 5 with one icon gives 3 - 2 = 1.
    const int offset = spacing - spacing / 2 + index * spacing - (count * spacing) / 2;
    return {base.x + float(offset), base.y};
}

eng::Vec2 getCurveControlPoint(eng::Vec2 from, eng::Vec2 to, float sideways, float along)
{
    // From (0, 0) to (10, 0) with along 0.5 and sideways 0.2 the result is (5, -2). A negative
    // sideways bends to the other side, and equal end points return from.
    const eng::Vec2 d = to - from;
    // The direction turned by -90 degrees, scaled by the segment's length: (dy, -dx).
    return from + d * along + eng::Vec2{d.y, -d.x} * sideways;
}

// --- tall screen -------------------------------------------------------------------------------

void setTallScreen(bool tall)
{
    tallScreen = tall;
}
bool isTallScreen()
{
    return tallScreen;
}
