#pragma once
// The host's command line.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace host
{

struct HostOptions
{
    std::string dataDir;                      // "" = the user's data directory
    std::vector<std::pair<int, int>> remotes; // --remote INDEX=VALUE, in order
    uint32_t seed = 0;
    bool seedGiven = false;
    std::optional<int64_t> clockEpochSeconds; // --clock as local time; none = the system clock
    bool clockContinue = false;               // --clock continue: where the last run ended
    int playerLevel = 0;                      // --player LEVEL on a new store; 0 = none
    std::string scriptPath;                   // "" = standard input
    bool fast = false;
    std::string resourceDir; // "" = $PEAKS_RESOURCES or the build's folder
    bool verbose = false;    // every missing art file as a warning line
    bool help = false;
};

/// Parses argv[1..]; writes a clear error to err and returns none for a bad line.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args, std::ostream& err);
/// The usage text for --help and errors.
const char* hostUsage();

/// "YYYY-MM-DDTHH:MM:SS" as local time to epoch seconds; none when malformed or not a real instant.
std::optional<int64_t> parseLocalTime(const std::string& text);
/// Epoch seconds as local "YYYY-MM-DDTHH:MM:SS".
std::string formatLocalTime(int64_t epochSeconds);

/// The store's folder: dataDir when given, else $XDG_DATA_HOME/peaks or ~/.local/share/peaks.
std::string resolveDataDir(const std::string& dataDir);
/// The resource root: resourceDir when given, else $PEAKS_RESOURCES, else the build's folder.
std::string resolveResourceDir(const std::string& resourceDir);

/// Why an explicitly chosen resource folder (--resources or $PEAKS_RESOURCES) cannot run the game:
/// missing, not a folder, or without level files; empty when it can. The build's own folder is
/// not checked here: without it the host still runs, on stand-ins.
std::string resourceDirProblem(const std::string& dir);
/// True when the resource root comes from --resources or $PEAKS_RESOURCES.
bool resourceDirIsExplicit(const std::string& resourceDir);

/// The Java side's screen aspect (x 100) the host reports unless --remote 1=... says otherwise: a
/// 16:9 phone's, a design size of 1281 x 720 points, the shape the layouts' positions are made for.
inline constexpr int kDefaultScreenAspect = 178;
/// The store's file inside the data folder.
inline constexpr const char kStoreFileName[] = "peaks.db";
/// The simulated clock's instant at the end of the last run, beside the store.
inline constexpr const char kClockFileName[] = "peaks.clock";

} // namespace host
