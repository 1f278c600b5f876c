/*
 * Filters lines by level and passes them to one replaceable sink, and builds on that to log once
 * per key and to count missing art. logf() formats its text and calls logLine(), which holds the
 * mutex while the sink runs. logOnce() guards its key set with the same mutex and lets go of it
 * before calling logLine(). The art counters rise only when logOnce() reports a new key, so they
 * count distinct keys, not calls.
 */
#include "engine/base/Log.h"

#include "engine/base/TextHash.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_set>

namespace eng
{
namespace
{

const char* levelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warn:
        return "warn";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

LogLevel initialLevel()
{
    // Read once, when threshold() is first called; a value other than debug or warn leaves the
    // level at Info.
    const char* env = std::getenv("PEAKS_LOG");
    if (env && std::strcmp(env, "debug") == 0)
        return LogLevel::Debug;
    if (env && std::strcmp(env, "warn") == 0)
        return LogLevel::Warn;
    return LogLevel::Info;
}

// Native entry points may log from Java threads, so the sink is guarded.
std::mutex& logMutex()
{
    static std::mutex m;
    return m;
}

LogSink& sink()
{
    // A string_view need not end in a zero byte, so the text is printed by its length.
    static LogSink s = [](LogLevel level, std::string_view text)
    { std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data()); };
    return s;
}

LogLevel& threshold()
{
    static LogLevel l = initialLevel();
    return l;
}

std::string vformat(const char* format, va_list args)
{
    // Most texts fit a small buffer: formatted once there; a longer one is formatted again at its
    // length.
    char small[256];
    // Formatting uses up the argument list, so the first pass takes a copy and args is still fresh
    // for the second.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // A negative n is a formatting error; it gives an empty string, as an empty result does.
    if (n <= 0)
        return {};
    // n leaves out the closing zero: 255 characters fit the buffer, 256 take the second pass.
    if (size_t(n) < sizeof small)
        return std::string(small, size_t(n));
    std::string out(size_t(n), '\0');
    // The extra 1 makes room for the closing zero; without it the last character would be cut off.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

} // namespace

LogSink setLogSink(LogSink s)
{
    std::lock_guard lock(logMutex());
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogLevel(LogLevel level)
{
    threshold() = level;
}

void logLine(LogLevel level, std::string_view text)
{
    if (level < threshold())
        return;
    std::lock_guard lock(logMutex());
    // The sink runs with the mutex held, so it must not log or replace the sink itself: std::mutex
    // cannot be locked twice by one thread. An empty sink drops the line.
    if (sink())
        sink()(level, text);
}

void logf(LogLevel level, const char* format, ...)
{
    // Tested here as well as in logLine(), so a dropped line is never formatted.
    if (level < threshold())
        return;
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    logLine(level, text);
}

namespace
{
// Asked at every missing picture, skeleton file and placeholder a screen builds: found by a hash,
// not by comparing the long keys' shared beginnings down a tree.
using OnceKeys = std::unordered_set<std::string, TextHash, std::equal_to<>>;

OnceKeys& onceKeys()
{
    static OnceKeys seen;
    return seen;
}
} // namespace

bool logOnce(std::string_view key, LogLevel level, std::string_view text)
{
    {
        // This lock must end with the block, because logLine() takes the same mutex.
        std::lock_guard lock(logMutex());
        OnceKeys& seen = onceKeys();
        if (seen.find(key) != seen.end())
            return false;
        seen.emplace(key);
    }
    // The key is already stored, so a line dropped for its level still uses up its key and returns
    // true.
    logLine(level, text);
    return true;
}

bool loggedOnce(std::string_view key)
{
    std::lock_guard lock(logMutex());
    return onceKeys().contains(key);
}

namespace
{
std::atomic<bool> artVerbose{false};
std::atomic<int> artCounts[kArtKinds];
std::atomic<int> placeholderCount{0};
} // namespace

void logMissingArt(ArtKind kind, std::string_view key, std::string_view text)
{
    if (logOnce(key, artVerbose ? LogLevel::Warn : LogLevel::Info, text))
        ++artCounts[int(kind)];
}

void logLayoutPlaceholder(std::string_view key, std::string_view text)
{
    if (logOnce(key, artVerbose ? LogLevel::Warn : LogLevel::Info, text))
        ++placeholderCount;
}

int layoutPlaceholderCount()
{
    return placeholderCount;
}

void setMissingArtVerbose(bool verbose)
{
    artVerbose = verbose;
}

int missingArtCount(ArtKind kind)
{
    return artCounts[int(kind)];
}

std::string missingArtSummary(const int (&counts)[kArtKinds], int placeholders)
{
    static constexpr const char* kNames[kArtKinds][2] = {{"picture", "pictures"},
                                                         {"sound", "sounds"},
                                                         {"skeleton", "skeletons"},
                                                         {"particle file", "particle files"},
                                                         {"font", "fonts"}};
    int total = 0;
    std::string parts;
    for (int k = 0; k < kArtKinds; ++k)
    {
        if (counts[k] <= 0)
            continue;
        total += counts[k];
        if (!parts.empty())
            parts += ", ";
        parts += std::to_string(counts[k]) + " " + kNames[k][counts[k] == 1 ? 0 : 1];
    }
    std::string summary;
    if (total > 0)
        summary = std::to_string(total) + (total == 1 ? " art file is" : " art files are") + " not in this build (" +
                  parts + "); stand-ins are shown";
    if (placeholders > 0)
        summary += (summary.empty() ? "" : "; ") + std::to_string(placeholders) +
                   (placeholders == 1 ? " layout node is a placeholder" : " layout nodes are placeholders");
    return summary;
}

std::string missingArtSummary()
{
    int counts[kArtKinds];
    for (int k = 0; k < kArtKinds; ++k)
        counts[k] = artCounts[k];
    return missingArtSummary(counts, placeholderCount);
}

std::string formatString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

} // namespace eng
