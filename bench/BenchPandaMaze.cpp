// One frame of the open panda maze board during a run: 70 cells with their covers and blocks,
// the panda, and reward flights into the slots, against the 16.67 ms frame budget.

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/DesktopBridge.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameApp.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{

// Launches the game with its log silenced and its store in memory, writes a run's state through
// the maze's static setters, then opens the layer on the running scene and times single stage
// steps. The stage, resources and store are shared by the whole process, so they are reset before
// the launch, and the stage and store again after the loop. The state is set before the layer is
// created.
constexpr float kFrame = 1.0f / 60.0f;

void BM_PandaMazeBoardFrame(benchmark::State& state)
{
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    platform::setJavaBridge(std::make_shared<platform::DesktopBridge>([](std::string_view) {}));
    eng::Resources& resources = eng::Resources::shared();
    resources.clear();
    // getenv returns null when the variable is unset, and setRoots is then skipped.
    if (const char* root = std::getenv("PEAKS_RESOURCES"))
        resources.setRoots({root});
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    {
        // The app object lives only for the launch; the scene it starts stays in the stage for the
        // later steps.
        GameApp app;
        app.initGLContextAttrs();
        app.applicationDidFinishLaunching();
    }
    stage.step(kFrame);

    EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, getGameTime() + 500000);
    PandaMazeLayer::reset();
    PandaMazeLayer::setGuideStep(10);
    PandaMazeLayer::setRunStarted(1);
    PandaMazeLayer::setPandaCell(6, 1);
    PandaMazeLayer::setExitCell(0, 8);
    PandaMazeLayer* maze = PandaMazeLayer::create();
    stage.runningScene()->addChild(maze, 0, getTableString(PandaMazeLayer::kNameEntry));
    for (int i = 0; i < 60; ++i)
        stage.step(kFrame);
    if (!maze->isOnBoard())
    {
        state.SkipWithError("the maze did not open on its board");
        return;
    }
    int frame = 0;
    for (auto _ : state)
    {
        if (frame++ % 120 == 0)
        {
            // Keep reward flights in the air: three items into the slots every two seconds.
            state.PauseTiming();
            // The flights start from cells (3, 3), (3, 4) and (3, 5). Creating them is untimed,
            // but the frames that move them are timed.
            for (int i = 0; i < 3; ++i)
                maze->addRunReward(GameItem::Coins, 100, maze->cellWorld(3, 3 + i), 0.45f);
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
    platform::setJavaBridge(nullptr);
    stage.reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_PandaMazeBoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
