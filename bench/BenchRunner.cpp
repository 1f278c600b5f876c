// One frame of the runner's busiest level (level 20: every object kind, the monkey running, the
// content scrolling), physics step included, against the 16.67 ms frame budget, and the fixed
// physics step of that world alone; a frame of the level result with its confetti in flight.

#include "bench/BenchGame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LayoutLoader.h"
#include "src/core/StringTable.h"
#include "src/runner/LayerRunGame.h"
#include "src/runner/LayerRunResult.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/NodeRunMonkey.h"
#include "src/runner/SceneRunnerGame.h"
#include "src/runner/ScenePause.h"

#include "engine/scene/RenderTarget.h"

#include <benchmark/benchmark.h>

namespace
{

using bench::kFrame;

class RunnerSetting : public bench::QuietProcess
{
public:
    RunnerSetting()
    {
        bench::freshGame();
        eng::ui::LayoutLoader::clearCache();
        unscrambleStringTable();
        eng::KeyValueStore& store = eng::KeyValueStore::shared();
        // Event level 15 and five restarts: layout 20.
        store.setInt("monkey_level", 15);
        store.setInt("monkey_restart_times", 5);
        store.setInt("run_tap_count", 3);
        LayerRunGame::reviviContent = RunReviveState{};
        scene_ = SceneRunnerGame::createScene();
        eng::Stage::instance().runScene(scene_.get());
        eng::Stage::instance().step(kFrame);
        // The monkey cannot die here: the run goes on for as long as the benchmark runs.
        LayerRunGame::reviviContent.active = true;
    }
    ~RunnerSetting()
    {
        LayerRunGame::reviviContent = RunReviveState{};
        scene_.reset();
        eng::ui::LayoutLoader::clearCache();
    }
    SceneRunnerGame* scene() const { return scene_.get(); }
    /// Back to the start of the level once the finish came into view.
    void keepRunning()
    {
        LayerRunGame* game = scene_->gameLayer();
        if (LayerRunWorld::isToPos || !LayerRunWorld::canMove)
        {
            LayerRunWorld::isToPos = false;
            LayerRunWorld::canMove = true;
            game->world()->content()->setPositionX(0);
        }
    }

private:
    eng::Ptr<SceneRunnerGame> scene_;
};

void BM_RunnerBusiestLevelFrame(benchmark::State& state)
{
    RunnerSetting setting;
    if (setting.scene()->gameLayer()->levelIndex() != 20)
    {
        state.SkipWithError("level 20 did not load");
        return;
    }
    eng::Stage& stage = eng::Stage::instance();
    for (auto _ : state)
    {
        setting.keepRunning();
        stage.step(kFrame);
    }
    state.counters["bodies"] = double(setting.scene()->physics()->bodies().size());
}
BENCHMARK(BM_RunnerBusiestLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_RunnerPhysicsStep(benchmark::State& state)
{
    RunnerSetting setting;
    eng::PhysicsWorld* world = setting.scene()->physics();
    eng::Node* content = setting.scene()->gameLayer()->world()->content();
    for (auto _ : state)
    {
        setting.keepRunning();
        // The content scrolls as in a frame, so every static body is carried along.
        content->setPositionX(content->positionX() + LayerRunWorld::speed * kFrame);
        world->stepFrame(float(eng::PhysicsWorld::kStep));
    }
}
BENCHMARK(BM_RunnerPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_RunnerResultConfettiFrame(benchmark::State& state)
{
    RunnerSetting setting;
    eng::Stage& stage = eng::Stage::instance();
    int frames = 0;
    for (auto _ : state)
    {
        // A result opens over the run every 5 s, so its 150 confetti pieces are always in flight.
        if (frames++ % 300 == 0)
        {
            state.PauseTiming();
            if (stage.sceneStackDepth() > 1)
            {
                stage.popScene();
                stage.step(kFrame);
            }
            stage.pushScene(
                ScenePause::createScene(ScenePause::snapshot(setting.scene()).get(), LayerRunResult::create()));
            stage.step(kFrame);
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
}
BENCHMARK(BM_RunnerResultConfettiFrame)->Unit(benchmark::kMicrosecond);

} // namespace
