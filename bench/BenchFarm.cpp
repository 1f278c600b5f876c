// The farm map behind the main scene with chapter 4 fully built (a chapter layout of 28 items
// with two animated parts each, both crop fields and the factory mark): one frame while the map
// glides after a drag, and one frame of a harvest with all its crop icons in flight, against the
// 16.67 ms frame budget; and the one-second refresh of the factories list and of the orders board
// with all eight factories producing.

#include "bench/BenchGame.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/LayoutLoader.h"
#include "platform/DesktopBridge.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/SceneMain.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerFactories.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/farm/FarmMapLayer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using bench::kFrame;

/// The layout of chapter 4 as a real one is built: anchors with their parts, crop nodes, harvest
/// spots and markers, the factory mark, the reward places.
std::string chapterLayout()
{
    std::string json = R"({"name":"chapter5","children":[)";
    auto node = [&json](const std::string& name, float x, float y, const std::string& children = "")
    {
        json += R"({"name":")" + name + R"(","position":[)" + std::to_string(x) + "," + std::to_string(y) + "]";
        if (!children.empty())
            json += R"(,"children":[)" + children + "]";
        json += "},";
    };
    for (int i = 1; i <= 28; ++i)
        node("item_" + std::to_string(i), -2200.0f + 160.0f * float(i), float((i * 97) % 900) - 450.0f,
             R"({"name":"part_a"},{"name":"part_b"})");
    for (int n = 1; n <= 63; ++n)
        node("cropA_" + std::to_string(n), -1800.0f + float(n % 9) * 30.0f, float(n / 9) * 30.0f);
    for (int n = 1; n <= 56; ++n)
        node("cropB_" + std::to_string(n), 600.0f + float(n % 8) * 30.0f, float(n / 8) * 30.0f);
    for (int n = 1; n <= 14; ++n)
        node("spotA_" + std::to_string(n), -1800.0f + float(n) * 20.0f, 100.0f);
    for (int n = 1; n <= 10; ++n)
        node("spotB_" + std::to_string(n), 600.0f + float(n) * 20.0f, 100.0f);
    node("marker_1", -1700, 200, R"({"name":"Button","type":"button"})");
    node("marker_2", 700, 200, R"({"name":"Button","type":"button"})");
    node("factory_1", 0, 0, R"({"name":"Node","children":[{"name":"Button","type":"button"}]})");
    json.pop_back();
    json += "]}";
    return json;
}

std::shared_ptr<platform::DesktopBridge> farmBridge()
{
    auto bridge = bench::silentBridge();
    bridge->setRemoteValue(1, 216);
    return bridge;
}

class FarmSetting : public bench::QuietProcess
{
public:
    FarmSetting() : QuietProcess(farmBridge())
    {
        dir_ = std::filesystem::temp_directory_path() / ("peaks-bench-farm-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "layouts/farm");
        std::ofstream(dir_ / "layouts/farm/map_chapter_5.json") << chapterLayout();
        std::vector<std::string> roots;
        if (const char* root = bench::resourceRoot())
            roots.emplace_back(root);
        roots.push_back(dir_.string());
        eng::Resources::shared().clear();
        eng::Resources::shared().setRoots(roots);
        eng::ui::LayoutLoader::clearCache();
        eng::Stage::instance().reset();
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        LevelData::setLevel(60);
        // Every chapter complete, chapter 4 current and viewed.
        std::vector<int> values(18, 0);
        values[1] = 4;
        values[2] = 9;
        for (int c = 0; c < 5; ++c)
        {
            values[size_t(3 + c)] = FarmMapLayer::chapterItemSpineCount[c];
            values[size_t(8 + c)] = 1;
            values[size_t(13 + c)] = FarmMapLayer::chapterItemSpineCount[c];
        }
        eng::KeyValueStore::shared().setString("farm_layer_config", StarList::format(values));
        FarmMapLayer::unload();
        bench::launchApp();
        eng::Stage::instance().replaceScene(SceneMain::createScene());
        bench::stepFrames(120);
    }
    ~FarmSetting()
    {
        eng::ui::LayoutLoader::clearCache();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    FarmMapLayer* farm() const { return SceneMain::instance != nullptr ? SceneMain::instance->farmMap() : nullptr; }

private:
    std::filesystem::path dir_;
};

/// A drag released at 10 points a frame; each measured frame moves the map.
void BM_FarmMapGlideFrame(benchmark::State& state)
{
    FarmSetting setting;
    FarmMapLayer* farm = setting.farm();
    if (farm == nullptr)
    {
        state.SkipWithError("no farm map");
        return;
    }
    eng::Stage& stage = eng::Stage::instance();
    for (auto _ : state)
    {
        if (!farm->isGliding())
        {
            state.PauseTiming();
            farm->panNode()->setPosition(0, 0);
            eng::Touch t{1, {600, 300}, {600, 300}, {600, 300}};
            farm->onTouchesBegan({t});
            t.previous = t.location;
            t.location = {610, 300};
            farm->onTouchesMoved({t});
            farm->onTouchesEnded({t});
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
}
BENCHMARK(BM_FarmMapGlideFrame)->Unit(benchmark::kMicrosecond);

/// Frames of a harvest of chapter 4 while its 64 crop icons fly to the farm bar.
void BM_FarmHarvestFrame(benchmark::State& state)
{
    FarmSetting setting;
    FarmMapLayer* farm = setting.farm();
    if (farm == nullptr)
    {
        state.SkipWithError("no farm map");
        return;
    }
    eng::Stage& stage = eng::Stage::instance();
    int frames = 1000;
    for (auto _ : state)
    {
        if (frames >= 60)
        {
            state.PauseTiming();
            bench::stepFrames(300); // the last harvest lands
            eng::KeyValueStore::shared().setInt("farm_run_endtime", 0);
            FarmMapLayer::farmEndTime = -1;
            farm->harvest();
            bench::stepFrames(60); // every icon is in the air
            frames = 0;
            state.ResumeTiming();
        }
        stage.step(kFrame);
        ++frames;
    }
}
BENCHMARK(BM_FarmHarvestFrame)->Unit(benchmark::kMicrosecond);

} // namespace

/// The factories list's one-second refresh (each factory's state, its production step and the
/// orders check) with all eight factories built, producing, and trays half full.
void BM_FarmFactoriesListRefresh(benchmark::State& state)
{
    FarmSetting setting;
    if (SceneMain::instance == nullptr)
    {
        state.SkipWithError("no main scene");
        return;
    }
    for (int f = 0; f < FarmData::kFactoryCount; ++f)
    {
        const FarmFactoryType factory = FarmFactoryType(f);
        FarmData::setFactoryBuilt(factory);
        for (int k = 0; k < 3; ++k)
            FarmData::setOutputProduct(factory, k, FarmData::productOf(factory, 0));
        FarmData::setQueueProduct(factory, 0, FarmData::productOf(factory, 0));
        FarmData::setProductionStartTime(factory, getGameTime());
    }
    FarmLayerFactories* list = FarmLayerFactories::create();
    SceneMain::instance->addChild(list, 0, FarmLayerFactories::kNodeName);
    FarmLayerOrders* board = FarmLayerOrders::create();
    SceneMain::instance->addChild(board, 0, FarmLayerOrders::nodeName());
    eng::Stage::instance().step(kFrame);
    for (auto _ : state)
    {
        list->updateView();
        board->updateView();
    }
}
BENCHMARK(BM_FarmFactoriesListRefresh)->Unit(benchmark::kMicrosecond);
