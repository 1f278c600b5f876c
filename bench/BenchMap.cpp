// The main map scene: a launch up to the map's first frame (beside a bare SQLite read of its store
// file), and one frame of the map with every
// event icon on it (each with its one-second tick), against the 16.67 ms frame budget.

#include "bench/BareRatio.h"
#include "bench/BenchGame.h"
#include "bench/BenchStoreFile.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/DesktopBridge.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/SceneMain.h"
#include "src/core/GameConfig.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using bench::kFrame;
constexpr int kMapLevel = 40;

/// The store file of a fresh player on the map's level, written once per process.
const bench::StoreFile& mapStoreFile()
{
    static const bench::StoreFile file("map", [](eng::KeyValueStore&) { LevelData::setLevel(kMapLevel); });
    return file;
}

/// A launch of a player past level 1 on the store file of a fresh player on the map's level: the
/// store opened, the launch and the map's first frame, beside a bare SQLite open and read of every
/// key of the same file (counter vs_bare); counters open_us, launch_us and frame_us are the
/// medians of its three steps.
void BM_LaunchToFirstMapFrame(benchmark::State& state)
{
    bench::QuietProcess process(bench::mapBridge());
    const bench::StoreFile& file = mapStoreFile();
    if (!file.ready())
    {
        state.SkipWithError("the store file cannot be written");
        return;
    }
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        bench::freshGame();
        ratio.work(
            [&]
            {
                ratio.part("open_us", [&] { store.open(file.path()); });
                ratio.part("launch_us", [] { benchmark::DoNotOptimize(bench::launchApp()); });
                ratio.part("frame_us", [] { eng::Stage::instance().step(kFrame); });
            });
        store.openInMemory(); // the launch's connection closed, as at the end of its process
        ratio.bare([&] { benchmark::DoNotOptimize(bench::bareReadEveryKey(file.path())); });
    }
}
BENCHMARK(BM_LaunchToFirstMapFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// Bare SQLite alone on that store file.
void BM_LaunchBareStoreRead(benchmark::State& state)
{
    const bench::StoreFile& file = mapStoreFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::bareReadEveryKey(file.path()));
}
BENCHMARK(BM_LaunchBareStoreRead)->Unit(benchmark::kMicrosecond);

/// One frame of the map with every kind of event icon present, past its intro.
void BM_MapFrameEveryEventIcon(benchmark::State& state)
{
    bench::QuietProcess process(bench::mapBridge());
    bench::launchMapWithEveryEvent(kMapLevel);
    eng::Stage& stage = eng::Stage::instance();
    const SceneMain* map = SceneMain::instance;
    if (map == nullptr || map->eventIcons().size() != SceneMain::kEventIconKinds)
    {
        state.SkipWithError("the map did not show every event icon");
        return;
    }
    for (auto _ : state)
        stage.step(kFrame);
    state.counters["icons"] = double(map->eventIcons().size());
}
BENCHMARK(BM_MapFrameEveryEventIcon)->Unit(benchmark::kMicrosecond);

} // namespace
