#pragma once
// The engine log. Lines go to a sink (stderr by default); tests install their own to read them.

#include <functional>
#include <string>
#include <string_view>

namespace eng
{

enum class LogLevel
{
    Debug,
    Info,
    Warn,
    Error,
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink; returns the previous one so a test can restore it.
LogSink setLogSink(LogSink sink);
/// Lines below this level are dropped (default Info; PEAKS_LOG=debug lowers it).
void setLogLevel(LogLevel level);

void logLine(LogLevel level, std::string_view text);
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Logs once per distinct key for the life of the process (missing assets, placeholders).
void logOnce(std::string_view key, LogLevel level, std::string_view text);

#define ENG_LOGD(...) ::eng::logf(::eng::LogLevel::Debug, __VA_ARGS__)
#define ENG_LOGI(...) ::eng::logf(::eng::LogLevel::Info, __VA_ARGS__)
#define ENG_LOGW(...) ::eng::logf(::eng::LogLevel::Warn, __VA_ARGS__)
#define ENG_LOGE(...) ::eng::logf(::eng::LogLevel::Error, __VA_ARGS__)

/// printf into a std::string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace eng
