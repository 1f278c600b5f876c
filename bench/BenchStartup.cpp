// Start-up to the first frame: the whole launch sequence (remote values, view, resources, the
// language table, launch counting and analytics, the first scene) and one frame of the stage.

#include "bench/BenchGame.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/DesktopBridge.h"
#include "src/core/GameApp.h"
#include "src/core/GameConfig.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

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

/// A first launch (fresh in-memory store), up to and including the first frame.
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

/// A later launch on a store file, as on the phone: every launch-counting write reaches the file.
void BM_LaterLaunchOnStoreFile(benchmark::State& state)
{
    LaunchSetting setting;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("peaks-bench-launch-" + std::to_string(getpid()) + ".db")).string();
    std::filesystem::remove(path);
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    if (!store.open(path))
    {
        state.SkipWithError("store file cannot be opened");
        return;
    }
    store.setInt("card_level", 2); // the map scene
    for (auto _ : state)
    {
        state.PauseTiming();
        setting.prepareRun();
        state.ResumeTiming();
        launchAndStep();
    }
    store.openInMemory();
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix);
}
BENCHMARK(BM_LaterLaunchOnStoreFile)->Unit(benchmark::kMicrosecond);

} // namespace
