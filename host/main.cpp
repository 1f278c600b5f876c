// peaks: the headless desktop host. Opens the store, installs the desktop bridge, sets the clock
// and seed, launches the app and runs commands from a script or standard input.

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "host/CommandRunner.h"
#include "host/HostApp.h"
#include "host/HostOptions.h"
#include "host/NewPlayer.h"
#include "host/StoreLock.h"
#include "platform/DesktopBridge.h"
#include "platform/NativeHandlers.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

namespace
{

using SteadyClock = std::chrono::steady_clock;

/// Steps the stage one frame of 1/60 s; in real time it first waits for the frame's moment.
class FramePacer
{
public:
    explicit FramePacer(bool realTime) : realTime_(realTime), next_(SteadyClock::now()) {}

    void stepFrame()
    {
        if (realTime_)
        {
            const auto interval = std::chrono::duration_cast<SteadyClock::duration>(
                std::chrono::duration<double>(host::CommandRunner::kFrameSeconds));
            next_ += interval;
            const auto now = SteadyClock::now();
            if (next_ > now)
                std::this_thread::sleep_until(next_);
            else if (now - next_ > std::chrono::milliseconds(250))
                next_ = now; // fell far behind (a stop in a debugger): no burst of catch-up frames
        }
        eng::Stage::instance().step(host::CommandRunner::kFrameSeconds);
    }

private:
    bool realTime_;
    SteadyClock::time_point next_;
};

/// Reads standard input on its own thread, so that the stage keeps running in real time while
/// the user types.
class LineReader
{
public:
    LineReader()
    {
        std::thread(
            [this]
            {
                std::string line;
                while (std::getline(std::cin, line))
                {
                    std::lock_guard lock(mutex_);
                    lines_.push_back(line);
                }
                done_ = true;
            })
            .detach(); // may stay blocked in a read after `quit`; the process exit ends it
    }

    /// The next line when one is waiting.
    bool poll(std::string& line)
    {
        std::lock_guard lock(mutex_);
        if (lines_.empty())
            return false;
        line = std::move(lines_.front());
        lines_.pop_front();
        return true;
    }
    bool finished()
    {
        std::lock_guard lock(mutex_);
        return done_ && lines_.empty();
    }

private:
    std::mutex mutex_;
    std::deque<std::string> lines_;
    std::atomic<bool> done_{false};
};

/// The instant the last run on a data folder ended, from its clock file; none without one.
std::optional<int64_t> readLastRunEnd(const std::string& path)
{
    std::ifstream in(path);
    int64_t seconds = 0;
    if (in >> seconds)
        return seconds;
    return std::nullopt;
}

/// Replaces the clock file in one rename, so a run ended while writing leaves the old one.
void writeLastRunEnd(const std::string& path, int64_t seconds)
{
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << seconds << "\n";
        if (!out.flush())
            return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
}

int runHost(const host::HostOptions& options)
{
    // Quiet by default: results, warnings, errors and one line counting the missing art;
    // --verbose adds the info lines and shows each missing file. PEAKS_LOG still decides when set.
    eng::setMissingArtVerbose(options.verbose);
    if (const char* env = std::getenv("PEAKS_LOG"); env == nullptr || *env == '\0')
        eng::setLogLevel(options.verbose ? eng::LogLevel::Info : eng::LogLevel::Warn);

    // What the run needs is checked before the store is opened, so a refused start leaves the
    // store as it was and counts no launch.
    std::ifstream script;
    if (!options.scriptPath.empty())
    {
        script.open(options.scriptPath);
        if (!script)
        {
            std::cerr << "peaks: cannot read the script '" << options.scriptPath << "'\n";
            return 1;
        }
    }
    const std::string resourceDir = host::resolveResourceDir(options.resourceDir);
    if (host::resourceDirIsExplicit(options.resourceDir))
    {
        if (const std::string problem = host::resourceDirProblem(resourceDir); !problem.empty())
        {
            std::cerr << "peaks: " << (options.resourceDir.empty() ? "$PEAKS_RESOURCES" : "--resources") << ": "
                      << problem << "\n";
            return 2;
        }
    }

    // The store.
    const std::string dataDir = host::resolveDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir))
    {
        std::cerr << "peaks: cannot create the data folder '" << dataDir << "': " << ec.message() << "\n";
        return 1;
    }
    const std::string storePath = (std::filesystem::path(dataDir) / host::kStoreFileName).string();
    // One game process owns the store: a second one on the same folder is refused before it
    // reads or writes anything, so two runs never mix their keys in one file.
    host::StoreLock storeLock;
    switch (storeLock.acquire(storePath))
    {
    case host::StoreLock::Result::Held:
        break;
    case host::StoreLock::Result::InUse:
        std::cerr << "peaks: the store '" << storePath << "' is in use by another process\n";
        return 2;
    case host::StoreLock::Result::Failed:
        std::cerr << "peaks: warning: the store cannot be locked (" << storeLock.error()
                  << "); another process could use it at the same time\n";
        break;
    }
    const bool storeExists = std::filesystem::is_regular_file(storePath, ec);
    const auto storeSize = storeExists ? std::filesystem::file_size(storePath, ec) : 0;
    if (options.playerLevel > 0 && storeSize > 0)
    {
        std::cerr << "peaks: --player starts a new store, and '" << storePath
                  << "' holds one; give a fresh --data folder\n";
        return 2;
    }
    // The simulated clock's end of the last run on this folder.
    const std::string clockPath = (std::filesystem::path(dataDir) / host::kClockFileName).string();
    const std::optional<int64_t> lastEnd = readLastRunEnd(clockPath);
    std::optional<int64_t> clockStart = options.clockEpochSeconds;
    if (options.clockContinue)
    {
        if (!lastEnd)
        {
            std::cerr << "peaks: --clock continue: no run on '" << dataDir << "' has recorded where it ended\n";
            return 2;
        }
        clockStart = *lastEnd;
    }
    else if (clockStart && lastEnd && *clockStart < *lastEnd)
        std::cerr << "peaks: warning: the clock is " << *lastEnd - *clockStart << " s before the last run's end ("
                  << host::formatLocalTime(*lastEnd) << "); --clock continue starts there\n";
    if (storeExists && storeSize == 0 && !ec)
        std::cerr << "peaks: the store file was empty; starting as a new player\n";
    const bool storeKept = eng::KeyValueStore::shared().open(storePath);
    if (!storeKept)
        std::cerr << "peaks: the store '" << storePath
                  << "' could not be opened (see the log); this session keeps its values in memory only\n";

    // The Java side.
    auto bridge = std::make_shared<platform::DesktopBridge>();
    bridge->setRemoteValue(kRemoteScreenAspect, host::kDefaultScreenAspect);
    for (const auto& [index, value] : options.remotes)
        bridge->setRemoteValue(index, value);
    platform::setJavaBridge(bridge);

    // Time and chance.
    if (clockStart)
        eng::Clock::setSimulated(*clockStart);
    else
        eng::Clock::useSystem();
    eng::random::seed(options.seedGiven ? options.seed : std::random_device{}());
    if (options.playerLevel > 0 && !host::storeSettledPlayer(options.playerLevel))
        std::cerr << "peaks: warning: --player " << options.playerLevel << " could not be written to the store\n";

    // Resources.
    if (!resourceDir.empty() && std::filesystem::is_directory(resourceDir))
        eng::Resources::shared().setRoots({resourceDir});
    else
        std::cerr << "peaks: resource folder '" << resourceDir << "' not found; running without resources\n";

    // Reports from the Java side run on the main thread, at the start of a frame.
    platform::setMainThreadPoster([](platform::MainThreadTask task)
                                  { eng::Stage::instance().runOnMainThread(std::move(task)); });

    std::unique_ptr<host::HostApp> app = host::makeHostApp();
    if (!app->launch())
    {
        std::cerr << "peaks: the launch failed\n";
        return 1;
    }

    FramePacer pacer(!options.fast);
    host::CommandRunner runner(
        std::cout, std::cerr,
        {.store = nullptr, .bridge = bridge.get(), .app = app.get(), .stepFrame = [&pacer] { pacer.stepFrame(); }});

    int failed = 0;
    if (!options.scriptPath.empty())
    {
        failed = runner.run(script);
    }
    else if (options.fast)
    {
        failed = runner.run(std::cin);
    }
    else
    {
        LineReader reader;
        std::string line;
        for (;;)
        {
            if (reader.poll(line))
            {
                const auto outcome = runner.execute(line);
                if (outcome == host::CommandRunner::Outcome::Quit)
                    break;
                failed += outcome == host::CommandRunner::Outcome::Failed;
            }
            else if (reader.finished())
            {
                break;
            }
            else
            {
                pacer.stepFrame();
            }
        }
    }
    // Missing art is expected in a build without the game's pictures and sounds: one line
    // counts it (--verbose shows each file).
    if (const std::string art = eng::missingArtSummary(); !art.empty())
        ENG_LOGW("%s", art.c_str());
    // A text the build lacks leaves its label empty: one line names every such text shown.
    if (const auto& empty = LangText::emptyTextsAsked(); !empty.empty())
    {
        std::string list;
        for (const LangText::EmptyText& text : empty)
            list += (list.empty() ? "" : ", ") + text.file + " " + std::to_string(text.id);
        ENG_LOGW("%zu texts shown have no text: %s", empty.size(), list.c_str());
    }
    if (failed > 0)
        std::cerr << "peaks: " << failed << " command(s) failed\n";
    if (!storeKept)
        std::cerr << "peaks: nothing of this session was kept: the store '" << storePath
                  << "' was not used (its values were in memory only)\n";

    if (storeKept)
        writeLastRunEnd(clockPath, eng::Clock::epochSeconds());

    eng::Stage::instance().reset();
    app.reset();
    platform::setMainThreadPoster({});
    eng::KeyValueStore::shared().close();
    platform::setJavaBridge(nullptr);
    // Scripts and CI see a failed command, and a session that kept nothing, in the exit status.
    if (failed > 0)
        return 1;
    return storeKept ? 0 : 3;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto options = host::parseHostOptions(args, std::cerr);
    if (!options)
        return 2;
    if (options->help)
    {
        std::cout << host::hostUsage();
        return 0;
    }
    return runHost(*options);
}
