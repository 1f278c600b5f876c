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
/// Logs once per distinct key for the life of the process (missing assets, placeholders); true
/// when this call logged (the key was new).
bool logOnce(std::string_view key, LogLevel level, std::string_view text);
/// Whether logOnce already logged under key: a check whose only outcome is that line may be
/// skipped.
bool loggedOnce(std::string_view key);

/// Art a build may lack; the game shows a stand-in or runs the node unseen.
enum class ArtKind
{
    Picture,
    Sound,
    Skeleton,
    Particles,
    Font,
};
inline constexpr int kArtKinds = 5;
/// A missing art file: logged once per key at the info level (warn when verbose) and counted by
/// kind, so a build without art logs its stand-ins without flooding the warnings.
void logMissingArt(ArtKind kind, std::string_view key, std::string_view text);
/// Missing art is logged at the warning level, one line per file, as every other warning.
void setMissingArtVerbose(bool verbose);
/// A placeholder node made for a layout the build lacks (no file, or a file without that node):
/// logged once per key at the info level (warn when verbose) and counted for the summary.
void logLayoutPlaceholder(std::string_view key, std::string_view text);
/// Distinct layout placeholders logged so far in this process.
int layoutPlaceholderCount();
/// Distinct missing art files of a kind logged so far in this process.
int missingArtCount(ArtKind kind);
/// "3 art files are not in this build (2 pictures, 1 sound); stand-ins are shown", then
/// "; 45 layout nodes are placeholders" when there are any; empty for none of either.
std::string missingArtSummary(const int (&counts)[kArtKinds], int placeholders = 0);
/// The summary of this process's missing art so far.
std::string missingArtSummary();

#define ENG_LOGD(...) ::eng::logf(::eng::LogLevel::Debug, __VA_ARGS__)
#define ENG_LOGI(...) ::eng::logf(::eng::LogLevel::Info, __VA_ARGS__)
#define ENG_LOGW(...) ::eng::logf(::eng::LogLevel::Warn, __VA_ARGS__)
#define ENG_LOGE(...) ::eng::logf(::eng::LogLevel::Error, __VA_ARGS__)

/// printf into a std::string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace eng
