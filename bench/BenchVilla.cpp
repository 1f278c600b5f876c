// The main map with the villa as its background, house 0 fully furnished and the pet idling: one
// frame while a finger pans the room, against the 16.67 ms frame budget.

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/DesktopBridge.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/SceneMain.h"
#include "src/hub/GameApp.h"
#include "src/core/StarList.h"
#include "src/home/VillaLayer.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr float kFrame = 1.0f / 60.0f;

void BM_VillaMapPanFrame(benchmark::State& state)
{
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::Stage::instance().reset();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.openInMemory();
    StarList::unloadAll();
    LevelData::setLevel(30);
    store.setInt("furnitureIndex_0", 24);
    store.setBool("firstClearHouse", true);
    VillaLayer::switchedOnForTests = true;
    GameApp app;
    app.initGLContextAttrs();
    app.applicationDidFinishLaunching();
    eng::Stage& stage = eng::Stage::instance();
    stage.replaceScene(SceneMain::createScene());
    for (int i = 0; i < 120; ++i)
        stage.step(kFrame);
    if (SceneMain::instance == nullptr || SceneMain::instance->villa() == nullptr)
    {
        state.SkipWithError("the map did not build the villa");
        return;
    }
    eng::TouchDispatch& touches = stage.touches();
    eng::Vec2 finger{640, 100};
    touches.inject(eng::TouchDispatch::Phase::Began, 1, finger);
    stage.step(kFrame);
    float dx = -6;
    for (auto _ : state)
    {
        // Back and forth, so the room keeps moving inside its edges.
        if (finger.x < 200 || finger.x > 1080)
            dx = -dx;
        finger.x += dx;
        touches.inject(eng::TouchDispatch::Phase::Moved, 1, finger);
        stage.step(kFrame);
    }
    touches.inject(eng::TouchDispatch::Phase::Ended, 1, finger);
    stage.step(kFrame);
    VillaLayer::switchedOnForTests = false;
    VillaLayer::isShow = false;
    platform::setJavaBridge(nullptr);
    stage.reset();
    store.openInMemory();
    StarList::unloadAll();
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_VillaMapPanFrame)->Unit(benchmark::kMicrosecond);

} // namespace
