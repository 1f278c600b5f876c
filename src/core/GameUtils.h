#pragma once
// Free functions every feature shares: game time and calendar fields of the local clock,
// countdown texts, thin key-value store wrappers, random numbers, splitting, geometry and the
// tall-screen flag.

#include "engine/base/Clock.h"
#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

// --- game time ---------------------------------------------------------------------------------

/// Seconds in a game year: every year counts 366 days.
inline constexpr int kGameYearSeconds = 366 * 86400;

/// Game time of a local calendar instant: (year - 2000) years of 366 days, plus the 0-based day of
/// the year, hours, minutes and seconds. Not an epoch time: across the end of a 365-day year it
/// jumps by one extra day, which stored end times already rely on.
int gameTimeOf(const eng::LocalTime& t);
/// Game time now.
int getGameTime();
int getDayOfYear();
int getHourOfDay();
int currentMinute();
int getSec();
int currentDayOfMonth();
int currentMonth();
/// Days of the current month.
int daysInMonth();
/// Days of a month 1..12 of a year (0 for another month).
int daysInMonthOf(int year, int month);

// --- countdown texts (seconds; negative counts as 0) -------------------------------------------

/// Appends value in decimal ("%d"), as the countdowns and numbered node names are made.
void appendNumber(std::string& out, int value);
/// "HH:MM:SS" under a day; else "2d 5h", or "1d 2m" when under an hour of the day part is left.
std::string formatTime(int secs);
/// "MM:SS" under an hour, else "HH:MM:SS" with the hours of the day part (days dropped).
std::string formatTimeShort(int secs);
/// "HH:MM:SS" under a day, else "2d  05h".
std::string formatTimeLong(int secs);
/// "HH:MM:SS" under a day, else with the days in front: "2d 05:03:09".
std::string formatTimeDays(int secs);

// --- key-value store ---------------------------------------------------------------------------

int getUserInt(std::string_view key, int def);
void setIntDefault(std::string_view key, int value);
bool getBoolDefault(std::string_view key, bool def);
void setUserBool(std::string_view key, bool value);

/// The leading decimal number of a text as the C library's atoi reads it (leading blanks, an
/// optional sign, digits; 0 when there is none), but 0 instead of undefined behaviour when the
/// number does not fit an int.
int parseIntLikeAtoi(std::string_view text);

// --- random numbers ----------------------------------------------------------------------------

/// A uniform int in 0..2,147,483,647.
int randomInt();
/// Fills out[0..count) with distinct random values in 1..range - 1. When range - 1 < count there
/// are not enough of them: that is logged, the first range - 1 slots get 1..range - 1 and the rest 0.
void pickDistinctRandom(int* out, int count, int range);

// --- strings -----------------------------------------------------------------------------------

/// Cuts text at every character that occurs in delimiters. Empty pieces (also one after a
/// trailing delimiter) are kept unless skipEmpty; an empty text is one empty piece.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiters, bool skipEmpty);

// --- geometry ----------------------------------------------------------------------------------

float divideFloat(float a, float b);
float distance(float x1, float y1, float x2, float y2);
/// The index-th of count icons laid in a row of the given spacing centred on base (the halvings
/// truncate as integers).
eng::Vec2 getStackOffsetByIndex(eng::Vec2 base, int index, int count, int spacing);
/// The point at the fraction `along` of the segment from -> to, moved sideways by sideways times
/// the segment's length to the right of the direction of flight.
eng::Vec2 getCurveControlPoint(eng::Vec2 from, eng::Vec2 to, float sideways, float along);

// --- tall screen -------------------------------------------------------------------------------

/// Set once at start-up when the screen aspect x 100 exceeds 188.
void setTallScreen(bool tall);
bool isTallScreen();
