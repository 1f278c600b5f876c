#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace eng
{
namespace
{

// Simulated time in microseconds since the epoch; atomic because native entry points may read
// game time from Java threads.
std::atomic<bool> gSimulated{false};
std::atomic<int64_t> gSimMicros{0};

int64_t systemMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t nowMicros()
{
    return gSimulated.load() ? gSimMicros.load() : systemMicros();
}

} // namespace

int64_t Clock::epochSeconds()
{
    const int64_t us = nowMicros();
    return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

int64_t Clock::epochMillis()
{
    return nowMicros() / 1000;
}

LocalTime Clock::local()
{
    return localAt(epochSeconds());
}

LocalTime Clock::localAt(int64_t seconds)
{
    // The game asks for the local time a hundred times in a frame, nearly always of the same
    // second: the last answer is kept, per thread, and the time zone's rules are only read for
    // another second.
    thread_local int64_t lastSeconds = 0;
    thread_local LocalTime last;
    thread_local bool known = false;
    if (known && seconds == lastSeconds)
        return last;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalTime out;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.yearDay = tm.tm_yday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.weekDay = tm.tm_wday;
    lastSeconds = seconds;
    last = out;
    known = true;
    return out;
}

int64_t Clock::fromLocal(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return t == std::time_t(-1) ? -1 : int64_t(t);
}

void Clock::setSimulated(int64_t seconds)
{
    gSimMicros.store(seconds * 1000000);
    gSimulated.store(true);
}

void Clock::useSystem()
{
    gSimulated.store(false);
}

bool Clock::isSimulated()
{
    return gSimulated.load();
}

void Clock::advance(double seconds)
{
    if (gSimulated.load() && seconds > 0)
        gSimMicros.fetch_add(static_cast<int64_t>(std::llround(seconds * 1e6)));
}

} // namespace eng
