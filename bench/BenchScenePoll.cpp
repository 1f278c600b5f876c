// The once-a-second work of a scene base and a map visit's event start: the purchase poll with
// nothing pending and with a coin pack to grant on a store file (the batch commit and the popup
// included), and the event scheduler's init at a level where every type may start.

#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

void BM_PurchasePollIdle(benchmark::State& state)
{
    unscrambleStringTable();
    eng::KeyValueStore::shared().openInMemory();
    eng::Ptr<SceneBase> scene = SceneBase::createScene();
    for (auto _ : state)
        scene->dispatchBoughtItems();
}
BENCHMARK(BM_PurchasePollIdle);

void BM_PurchasePollCoinPackOnFile(benchmark::State& state)
{
    unscrambleStringTable();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("peaks-bench-poll-" + std::to_string(getpid()) + ".db")).string();
    if (!eng::KeyValueStore::shared().open(path))
    {
        state.SkipWithError("cannot open the store");
        return;
    }
    eng::Ptr<SceneBase> scene = SceneBase::createScene();
    for (auto _ : state)
    {
        state.PauseTiming();
        LayerStoreCoins::changeItemBought(1, true);
        state.ResumeTiming();
        scene->dispatchBoughtItems();
        state.PauseTiming();
        scene->removeAllChildren();
        state.ResumeTiming();
    }
    scene.reset();
    eng::KeyValueStore::shared().openInMemory();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ec);
}
BENCHMARK(BM_PurchasePollCoinPackOnFile);

void BM_EventSchedulerInit(benchmark::State& state)
{
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    LevelData::setLevel(40);
    for (auto _ : state)
        EventScheduler::init();
    StarList::unloadAll();
}
BENCHMARK(BM_EventSchedulerInit);

} // namespace
