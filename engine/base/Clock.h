#pragma once
// The clock seam. Game logic reads local time and wall-clock milliseconds only from here.
// Production reads the system clock; tests and the host's --clock run a simulated clock that
// starts at a fixed instant and moves only when the stage steps or when told to.

#include <cstdint>

namespace eng
{

struct LocalTime
{
    int year = 2000; // e.g. 2026
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int yearDay = 0; // 0..365, days since 1 January
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..60
    int weekDay = 0; // 0..6, days since Sunday
};

class Clock
{
public:
    /// Seconds since the Unix epoch, whole.
    static int64_t epochSeconds();
    /// Milliseconds since the Unix epoch.
    static int64_t epochMillis();
    /// The local calendar fields of now.
    static LocalTime local();
    /// Local calendar fields of any epoch second.
    static LocalTime localAt(int64_t epochSeconds);
    /// Epoch seconds of a local calendar instant (month 1..12); -1 when it does not exist.
    static int64_t fromLocal(int year, int month, int day, int hour, int minute, int second);

    /// Switches to a simulated clock standing at the given epoch second.
    static void setSimulated(int64_t epochSeconds);
    /// Back to the system clock.
    static void useSystem();
    static bool isSimulated();
    /// Moves a simulated clock forward; the system clock ignores it.
    static void advance(double seconds);
};

} // namespace eng
