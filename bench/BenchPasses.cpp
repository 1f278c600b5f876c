// The level pass and the monthly quest: one frame of the map with each full-screen pass open
// (every tier row with its highlights), and a refresh of each screen from the store, as a claim
// or a purchase runs it.

#include "bench/BenchGame.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/SceneMain.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerFlowerPass.h"
#include "src/passes/LayerMonthlyQuest.h"

#include <benchmark/benchmark.h>

namespace
{

using bench::kFrame;

// A quiet game process and a map at `level` with `counted` levels of the monthly quest, past its
// intro.
class PassSetting : public bench::QuietProcess
{
public:
    PassSetting(int level, int counted)
    {
        bench::freshGame();
        LevelData::setLevel(level);
        eng::KeyValueStore::shared().setInt("monthly_finished_level", counted);
        bench::launchApp();
        eng::Stage::instance().replaceScene(SceneMain::createScene());
        bench::stepFrames(120);
    }
    /// Opens the map's popup n and returns it as T.
    template <class T> static T* open(int n, int nameEntry)
    {
        SceneMain::showStartPopup(n);
        bench::stepFrames(2);
        return SceneMain::instance ? SceneMain::instance->childAs<T>(getTableString(nameEntry)) : nullptr;
    }
};

/// One frame of the map with the level pass open at level 150 (14 tiers reached, all claimable).
void BM_MapFrameFlowerPassOpen(benchmark::State& state)
{
    PassSetting setting(150, 0);
    if (!PassSetting::open<LayerFlowerPass>(0, LayerFlowerPass::kNodeNameEntry))
    {
        state.SkipWithError("the level pass did not open");
        return;
    }
    for (auto _ : state)
        eng::Stage::instance().step(kFrame);
}
BENCHMARK(BM_MapFrameFlowerPassOpen)->Unit(benchmark::kMicrosecond);

/// One frame of the map with the monthly quest open, 25 of its 30 tiers reached.
void BM_MapFrameMonthlyQuestOpen(benchmark::State& state)
{
    PassSetting setting(200, 250);
    if (!PassSetting::open<LayerMonthlyQuest>(3, LayerMonthlyQuest::kNodeNameEntry))
    {
        state.SkipWithError("the monthly quest did not open");
        return;
    }
    for (auto _ : state)
        eng::Stage::instance().step(kFrame);
}
BENCHMARK(BM_MapFrameMonthlyQuestOpen)->Unit(benchmark::kMicrosecond);

/// A refresh of each open screen from the store, as after a claim or a purchase.
void BM_PassScreensUpdateView(benchmark::State& state)
{
    PassSetting setting(150, 250);
    LayerFlowerPass* pass = PassSetting::open<LayerFlowerPass>(0, LayerFlowerPass::kNodeNameEntry);
    LayerMonthlyQuest* quest = PassSetting::open<LayerMonthlyQuest>(3, LayerMonthlyQuest::kNodeNameEntry);
    if (!pass || !quest)
    {
        state.SkipWithError("the pass screens did not open");
        return;
    }
    for (auto _ : state)
    {
        pass->updateView();
        quest->updateView();
    }
}
BENCHMARK(BM_PassScreensUpdateView)->Unit(benchmark::kMicrosecond);

} // namespace
