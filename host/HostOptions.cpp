/*
 * Turns the host's command line into a HostOptions and settles where the store and resources are
 * found. Parsing touches neither disk nor clock: it ends at the first bad argument with a message,
 * and main then exits with status 2. The path helpers run later, from main, and weigh an option
 * against the environment and a built-in fallback. The local time functions are a pair, one
 * reading the form the other writes, and both work in the machine's time zone.
 */
#include "host/HostOptions.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "src/cardgame/LevelData.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifndef PEAKS_DEFAULT_RESOURCE_DIR
// Keeps the file compiling when the build does not define the macro.
#define PEAKS_DEFAULT_RESOURCE_DIR ""
#endif

namespace host
{
namespace
{

// Accepts the text only when the number fills it: for "12x" from_chars stops at the x, so ptr
// differs from end and the result is none. Leading spaces and a plus sign are refused too, and a
// value too large for T comes back as an error in ec. A minus sign is read for signed types only.
template <class T> std::optional<T> parseNumber(std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

// Kept by hand: an option added to parseHostOptions or a command added to the runner has to be
// described here as well.
const char* hostUsage()
{
    return "usage: peaks [--data DIR] [--remote INDEX=VALUE]... [--seed N] [--clock YYYY-MM-DDTHH:MM:SS|continue]\n"
           "             [--player LEVEL] [--script FILE] [--fast] [--resources DIR] [--verbose] [--help]\n"
           "  --data DIR           folder of the store (default $XDG_DATA_HOME/peaks or ~/.local/share/peaks)\n"
           "  --remote INDEX=VALUE a remote value the Java side reports (repeatable)\n"
           "  --seed N             random seed (0..4294967295)\n"
           "  --clock T            run a simulated clock starting at local time T; 'continue' starts where\n"
           "                       the last run on this data folder ended\n"
           "  --player LEVEL       start a new store as a player at LEVEL who has seen the first-run popups\n"
           "                       and guides\n"
           "  --script FILE        read commands from FILE instead of standard input\n"
           "  --fast               step frames as fast as possible instead of 60 per second\n"
           "  --resources DIR      resource root (default $PEAKS_RESOURCES or the build's resources)\n"
           "  --verbose            show the info lines and every missing art file and layout placeholder\n"
           "                       (default: results, warnings, errors and one line counting the missing art)\n"
           "commands: tap <path> | reach [path] | texts [path] | wait <seconds> | frames <n> | tree [path] |\n"
           "          key get <name> | key set [--double|--bool|--string] <name> <value> | clock +<seconds>[s|m|h|d] |\n"
           "          remote <index> <value> | buy <product index> | video [watched|closed] |\n"
           "          videostatus <n> | background | foreground | autoplay <levels> [--from <level>] |\n"
           "          touch down|move|up <id> <x> <y> | press <key code> | context-lost | merge-season 0|1 |\n"
           "          snapshot <file.png> [<width> <height>] | event list | event start <type> |\n"
           "          event end <type> | popup <n> | villa on|off | help | quit\n";
}

std::optional<int64_t> parseLocalTime(const std::string& text)
{
    // Exactly YYYY-MM-DDTHH:MM:SS.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // The view lets substr cut the fields without copying, and the length check above keeps every
    // offset inside the text.
    const std::string_view s(text);
    const auto year = parseNumber<int>(s.substr(0, 4));
    const auto month = parseNumber<int>(s.substr(5, 2));
    const auto day = parseNumber<int>(s.substr(8, 2));
    const auto hour = parseNumber<int>(s.substr(11, 2));
    const auto minute = parseNumber<int>(s.substr(14, 2));
    const auto second = parseNumber<int>(s.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    // The day is held to 31 whatever the month; the round trip below catches the shorter months. A
    // second of 60 is refused, so a leap second cannot be given.
    if (*year < 1970 || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
        *second > 59)
        return std::nullopt;
    const int64_t t = eng::Clock::fromLocal(*year, *month, *day, *hour, *minute, *second);
    // Early hours of 1970-01-01 can lie before the epoch: midnight in a zone one hour ahead of UTC
    // is -3600.
    if (t < 0)
        return std::nullopt;
    // mktime moves 31 April to 1 May; such a date is refused rather than silently shifted.
    const eng::LocalTime back = eng::Clock::localAt(t);
    if (back.year != *year || back.month != *month || back.day != *day)
        return std::nullopt;
    return t;
}

// The zero padding matters: parseLocalTime wants exactly 19 characters, so 5 March must come out
// as 03-05.
std::string formatLocalTime(int64_t epochSeconds)
{
    const eng::LocalTime t = eng::Clock::localAt(epochSeconds);
    return eng::formatString("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Reads left to right, so a repeated option overrides its earlier value, while each --remote adds
// a pair. None means a message is already in err, so the caller need not print one.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args, std::ostream& err)
{
    HostOptions o;
    for (size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop's own increment then passes it. The next argument is
        // taken whatever it looks like: "--data --fast" makes "--fast" the folder. The reference a
        // still names the option for messages after i has moved.
        auto value = [&](const char* what) -> const std::string*
        {
            if (i + 1 >= args.size())
            {
                err << "peaks: " << a << " needs " << what << "\n";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h")
        {
            // Parsing goes on, so a bad argument after --help still ends in an error instead of
            // the usage text.
            o.help = true;
        }
        else if (a == "--fast")
        {
            o.fast = true;
        }
        else if (a == "--verbose")
        {
            o.verbose = true;
        }
        else if (a == "--data")
        {
            const std::string* v = value("a folder");
            if (!v)
                return std::nullopt;
            o.dataDir = *v;
        }
        else if (a == "--resources")
        {
            const std::string* v = value("a folder");
            if (!v)
                return std::nullopt;
            o.resourceDir = *v;
        }
        else if (a == "--script")
        {
            const std::string* v = value("a file");
            if (!v)
                return std::nullopt;
            o.scriptPath = *v;
        }
        else if (a == "--seed")
        {
            const std::string* v = value("a number");
            if (!v)
                return std::nullopt;
            // The unsigned 32-bit type sets the range: both -1 and 4294967296 are refused.
            const auto seed = parseNumber<uint32_t>(*v);
            if (!seed)
            {
                err << "peaks: --seed '" << *v << "' is not a number in 0..4294967295\n";
                return std::nullopt;
            }
            o.seed = *seed;
            // Zero is a valid seed, so a flag has to tell it from no seed; without the flag main
            // draws a random one.
            o.seedGiven = true;
        }
        else if (a == "--clock")
        {
            const std::string* v = value("a local time YYYY-MM-DDTHH:MM:SS or 'continue'");
            if (!v)
                return std::nullopt;
            if (*v == "continue")
            {
                // Each form of --clock clears the other, so the last one given wins.
                o.clockContinue = true;
                o.clockEpochSeconds.reset();
                continue;
            }
            o.clockContinue = false;
            o.clockEpochSeconds = parseLocalTime(*v);
            if (!o.clockEpochSeconds)
            {
                err << "peaks: --clock '" << *v << "' is not a local time YYYY-MM-DDTHH:MM:SS\n";
                return std::nullopt;
            }
        }
        else if (a == "--player")
        {
            const std::string* v = value("a level");
            if (!v)
                return std::nullopt;
            const auto level = parseNumber<int>(*v);
            if (!level || *level < LevelData::kFirstLevel || *level > LevelData::kMaxLevel)
            {
                err << "peaks: --player '" << *v << "' is not a level from " << LevelData::kFirstLevel << " to "
                    << LevelData::kMaxLevel << "\n";
                return std::nullopt;
            }
            // Just the range is checked here; main refuses the option when the store file already
            // has content.
            o.playerLevel = *level;
        }
        else if (a == "--remote")
        {
            const std::string* v = value("INDEX=VALUE");
            if (!v)
                return std::nullopt;
            // Splits at the first equals sign: "1=178" gives 1 and 178, while "1=2=3" leaves
            // "2=3", which is no number.
            const size_t eq = v->find('=');
            std::optional<int> index, val;
            if (eq != std::string::npos)
            {
                index = parseNumber<int>(std::string_view(*v).substr(0, eq));
                val = parseNumber<int>(std::string_view(*v).substr(eq + 1));
            }
            if (!index || !val)
            {
                err << "peaks: --remote '" << *v << "' is not INDEX=VALUE with whole numbers\n";
                return std::nullopt;
            }
            // The order is kept because main hands the pairs to the bridge one by one, after
            // setting the default screen aspect.
            o.remotes.emplace_back(*index, *val);
        }
        else
        {
            err << "peaks: unknown option '" << a << "'\n" << hostUsage();
            return std::nullopt;
        }
    }
    return o;
}

// A variable that is set but empty counts as unset, otherwise the store would land in "/peaks" at
// the filesystem root.
std::string resolveDataDir(const std::string& dataDir)
{
    if (!dataDir.empty())
        return dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/peaks";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/peaks";
    // With neither variable the folder is relative, so the store depends on the directory the host
    // is started from.
    return ".peaks-data";
}

// Must test the same sources as resolveResourceDir: main checks the folder for problems only when
// this is true.
bool resourceDirIsExplicit(const std::string& resourceDir)
{
    if (!resourceDir.empty())
        return true;
    const char* env = std::getenv("PEAKS_RESOURCES");
    return env && *env;
}

std::string resourceDirProblem(const std::string& dir)
{
    namespace fs = std::filesystem;
    // Passing ec picks the overloads that do not throw. Its value is not read: a failed query
    // gives false and is reported as the matching problem.
    std::error_code ec;
    if (!fs::exists(dir, ec))
        return "the resource folder '" + dir + "' does not exist";
    if (!fs::is_directory(dir, ec))
        return "the resource folder '" + dir + "' is not a folder";
    // The first level of the data set a new player starts on: without it no level can be played.
    const std::string first = LevelData::levelFileName(1, 1);
    if (!fs::is_regular_file(fs::path(dir) / first, ec))
        return "the resource folder '" + dir + "' holds no level files (no " + first +
               "); build the data (cmake --build) or point --resources at the build's resources folder";
    return {};
}

// An option beats the environment, and the path is returned without a look at the disk.
std::string resolveResourceDir(const std::string& resourceDir)
{
    if (!resourceDir.empty())
        return resourceDir;
    if (const char* env = std::getenv("PEAKS_RESOURCES"); env && *env)
        return env;
    return PEAKS_DEFAULT_RESOURCE_DIR;
}

} // namespace host
