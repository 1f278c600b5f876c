// The main map scene: a launch up to the map's first frame, and one frame of the map with every
// event icon on it (each with its one-second tick), against the 16.67 ms frame budget.

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/DesktopBridge.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneMain.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameApp.h"
#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMapLevel = 40;

// A quiet desktop Java side and the build's resources for the benchmark's run.
class MapSetting
{
public:
    MapSetting()
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        auto bridge = std::make_shared<platform::DesktopBridge>([](std::string_view) {});
        bridge->setRemoteValue(1, 216);
        platform::setJavaBridge(bridge);
    }
    ~MapSetting()
    {
        platform::setJavaBridge(nullptr);
        eng::Stage::instance().reset();
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        eng::setLogSink(nullptr);
    }
    /// A fresh store of a player on the map's level, the stage empty.
    void prepareRun()
    {
        eng::Resources& resources = eng::Resources::shared();
        resources.clear();
        if (const char* root = std::getenv("PEAKS_RESOURCES"))
            resources.setRoots({root});
        eng::Stage::instance().reset();
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        LevelData::setLevel(kMapLevel);
    }
};

void launch()
{
    GameApp app;
    app.initGLContextAttrs();
    benchmark::DoNotOptimize(app.applicationDidFinishLaunching());
}

/// A launch of a player past level 1, up to and including the map's first frame.
void BM_LaunchToFirstMapFrame(benchmark::State& state)
{
    MapSetting setting;
    for (auto _ : state)
    {
        state.PauseTiming();
        setting.prepareRun();
        state.ResumeTiming();
        launch();
        eng::Stage::instance().step(kFrame);
    }
}
BENCHMARK(BM_LaunchToFirstMapFrame)->Unit(benchmark::kMicrosecond);

/// One frame of the map with all 24 event icons present, past its intro.
void BM_MapFrameEveryEventIcon(benchmark::State& state)
{
    MapSetting setting;
    setting.prepareRun();
    launch();
    const int end = getGameTime() + 3600;
    for (int t = 0; t < EventScheduler::kTypeCount; ++t)
        EventScheduler::setEventEndTime(static_cast<EActivitiesType>(t), end);
    eng::Stage& stage = eng::Stage::instance();
    stage.replaceScene(SceneMain::createScene());
    for (int i = 0; i < 120; ++i)
        stage.step(kFrame);
    const SceneMain* map = SceneMain::instance;
    if (map == nullptr || map->eventIcons().size() != 24)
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
