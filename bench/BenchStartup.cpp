// Start-up to the first frame: the whole launch sequence (remote values, view, resources, the
// language table, launch counting and analytics, the first scene) and one frame of the stage. The
// later launch opens its store file as the phone does, beside a bare SQLite open and read of every
// key of the same file (counter vs_bare), on the store a simulated year of play leaves.

#include "bench/BareRatio.h"
#include "bench/BenchGame.h"
#include "bench/BenchStoreFile.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/DesktopBridge.h"
#include "src/hub/CardTableAutoplay.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/GameApp.h"
#include "src/core/GameConfig.h"
#include "src/core/LivesManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

// A quiet desktop Java side, the build's resources and no log output for the benchmark's run.
class LaunchSetting
{
public:
    LaunchSetting()
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        auto bridge = std::make_shared<platform::DesktopBridge>([](std::string_view) {});
        bridge->setRemoteValue(1, 216);
        bridge->setRemoteValue(3, 2);
        platform::setJavaBridge(bridge);
    }
    ~LaunchSetting()
    {
        platform::setJavaBridge(nullptr);
        eng::Stage::instance().reset();
        eng::KeyValueStore::shared().openInMemory();
        GameConfig::unload();
        eng::Clock::useSystem();
        eng::setLogSink(nullptr);
    }
    void prepareRun()
    {
        eng::Resources& resources = eng::Resources::shared();
        resources.clear();
        if (const char* root = bench::resourceRoot())
            resources.setRoots({root});
        eng::Stage::instance().reset();
        GameConfig::unload();
    }
};

void launchAndStep()
{
    GameApp app;
    app.initGLContextAttrs();
    benchmark::DoNotOptimize(app.applicationDidFinishLaunching());
    eng::Stage::instance().step(1.0f / 60.0f);
}

/// A first launch (fresh in-memory store), up to and including the first frame. The store makes
/// its in-memory SQLite connection at its first write, so the launch pays for it here; a launch on
/// a store file (as on the phone) makes none.
void BM_FirstLaunchToFirstFrame(benchmark::State& state)
{
    LaunchSetting setting;
    for (auto _ : state)
    {
        state.PauseTiming();
        eng::KeyValueStore::shared().openInMemory();
        setting.prepareRun();
        state.ResumeTiming();
        launchAndStep();
    }
}
BENCHMARK(BM_FirstLaunchToFirstFrame)->Unit(benchmark::kMicrosecond);

// The first simulated day of play, at nine in the morning.
constexpr int kYearStart[] = {2026, 3, 1};
// The year's random seed: every process plays the same year, so its store holds the same keys.
constexpr uint32_t kYearSeed = 20260301;

/// A year of daily play on the store file: each day the game is launched on the day's clock,
/// one level is played to its end as the host's autoplay plays it, and the map runs a few
/// seconds. Written once per process, on a fixed seed, and kept for every run of the benchmark.
const bench::StoreFile& yearOfPlay(LaunchSetting& setting)
{
    static const bench::StoreFile file(
        "year",
        [&setting](eng::KeyValueStore& store)
        {
            const int64_t first = eng::Clock::fromLocal(kYearStart[0], kYearStart[1], kYearStart[2], 9, 0, 0);
            LevelData::setLevel(2);
            eng::random::seed(kYearSeed);
            const auto step = [] { eng::Stage::instance().step(1.0f / 60.0f); };
            for (int day = 0; day < 365; ++day)
            {
                eng::Clock::setSimulated(first + int64_t(day) * 86400 + (day % 7) * 1800);
                setting.prepareRun();
                LivesManager::addUnlimitedLives(3600);
                launchAndStep();
                bench::stepFrames(180);
                CardTableAutoplay::startLevel(LevelData::level());
                bench::stepFrames(2);
                CardTableAutoplay::playRunningLevel(step, 300.0);
                bench::stepFrames(60);
            }
            eng::Stage::instance().reset();
            store.flush();
        });
    return file;
}

/// A later launch on a store file, as on the phone: the store opened, the launch and its first
/// frame, every launch-counting write reaching the file.
void laterLaunch(benchmark::State& state, LaunchSetting& setting, const bench::StoreFile& file)
{
    if (!file.ready())
    {
        state.SkipWithError("the store file cannot be written");
        return;
    }
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        file.setClock();
        store.openInMemory(); // the last launch's connection closed, as at the end of a process
        setting.prepareRun();
        ratio.work(
            [&]
            {
                ratio.part("open_us", [&] { store.open(file.path()); });
                ratio.part("launch_us", [] { launchAndStep(); });
            });
        store.openInMemory();
        ratio.bare([&] { benchmark::DoNotOptimize(bench::bareReadEveryKey(file.path())); });
    }
    state.counters["keys"] = double(bench::bareReadEveryKey(file.path()));
    store.openInMemory();
}

void BM_LaterLaunchOnStoreFile(benchmark::State& state)
{
    LaunchSetting setting;
    laterLaunch(state, setting, yearOfPlay(setting));
}
BENCHMARK(BM_LaterLaunchOnStoreFile)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Bare SQLite alone on the year's store file.
void BM_LaterLaunchBareStoreRead(benchmark::State& state)
{
    LaunchSetting setting;
    const bench::StoreFile& file = yearOfPlay(setting);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareReadEveryKey(file.path()));
}
BENCHMARK(BM_LaterLaunchBareStoreRead)->Unit(benchmark::kMicrosecond);

} // namespace
