// The merge screen against the 16.67 ms frame budget: one frame of the screen with all 59 cells
// of the board filled (generators cooling down with their badges, rotating lights, a bubble)
// while its per-second ticks run, and one save of such a board; a frame with the orders board
// open over seven orders and the info bar on a cooling generator; the recount that follows every
// board save (the build's ready list and the orders' held items); a frame of the second build
// mode's map at its opening scale with every building reached and every part's widget made, and
// one while a finger pans it.

#include "bench/BenchGame.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/GameUtils.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeOrderIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItemInfoBar.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/NodeMergeItem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

using bench::kFrame;

// A launched game with no merge bubble timers left from before it or kept after it, back in
// the players' season when it goes.
class LaunchedGame : public bench::LaunchedGame
{
public:
    LaunchedGame() : bench::LaunchedGame(NodeMergeItem::unloadBubbles) {}
    ~LaunchedGame()
    {
        NodeMergeItem::unloadBubbles();
        MergeConfig::seasonForTests = 0;
    }
};

/// Every usable cell filled: every third a (17, 1) that waits for its recharge (a badge), the
/// rest items of chains 7 and 8 (a rotating light each) and plain items; one bubble.
void storeFullBoard()
{
    std::string plate, birth;
    const int now = getGameTime();
    for (int row = 0; row < LayerMergeBoard::kRows; ++row)
        for (int col = 0; col < LayerMergeBoard::kCols; ++col)
        {
            const int i = row * LayerMergeBoard::kCols + col;
            int type = 0, level = 0;
            if (LayerMergeBoard::isValidCell(col, row))
            {
                type = i % 3 == 0 ? 17 : i % 3 == 1 ? 7 : 5;
                level = type == 17 ? 1 : 1 + i % 9;
            }
            plate += std::to_string(type) + "*" + std::to_string(level) + "*";
            if (type == 17)
                birth +=
                    std::to_string(col) + "*" + std::to_string(row) + "*0*" + std::to_string(now + 7200) + "*0*0*0*";
        }
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setString(LayerMergeBoard::kPlateKey, plate);
    store.setString(LayerMergeBoard::kBirthKey, birth);
    store.setString(NodeMergeItem::kBubbleKey, "1*0*" + std::to_string(now + 50));
}

LayerMergeEntry* openFullScreen()
{
    eng::KeyValueStore::shared().setInt("card_level", 40);
    eng::KeyValueStore::shared().setInt("merge_guide", 3);
    LayerMergeEntry::getSecondsLeft(); // the run starts here, emptying the board
    storeFullBoard();
    eng::Ptr<LayerMergeEntry> entry(LayerMergeEntry::create());
    eng::Stage::instance().runningScene()->addChild(entry.get(), 0, LayerMergeEntry::kName);
    bench::stepFrames(90);
    // Without the build's resources the game leaves its first scene, and the screen with it.
    return entry->parent() != nullptr ? entry.get() : nullptr;
}

void BM_MergeScreenFrame(benchmark::State& state)
{
    LaunchedGame game;
    LayerMergeEntry* entry = openFullScreen();
    if (entry == nullptr || entry->board() == nullptr || entry->board()->countFreeCells() != 0)
    {
        state.SkipWithError("the board did not open full");
        return;
    }
    int badges = 0;
    for (int row = 0; row < LayerMergeBoard::kRows; ++row)
        for (int col = 0; col < LayerMergeBoard::kCols; ++col)
            if (NodeMergeItem* item = entry->board()->itemAt(col, row))
                badges += item->badge() != nullptr ? 1 : 0;
    for (auto _ : state)
        eng::Stage::instance().step(kFrame); // every 60th frame runs the 63 cells' second ticks
    state.counters["badges"] = double(badges);
}
BENCHMARK(BM_MergeScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_MergeBoardSave(benchmark::State& state)
{
    LaunchedGame game;
    LayerMergeEntry* entry = openFullScreen();
    LayerMergeBoard* board = entry != nullptr ? entry->board() : nullptr;
    if (board == nullptr)
    {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state)
        board->save();
}
BENCHMARK(BM_MergeBoardSave)->Unit(benchmark::kMicrosecond);

/// The full screen with seven orders on offer, the orders board open and the info bar showing
/// the first cooling generator.
LayerMergeEntry* openFullScreenWithOrders()
{
    LayerMergeEntry* entry = openFullScreen();
    if (entry == nullptr)
        return nullptr;
    LayerMergeCollection::markSeen(7, 14, true);
    LayerMergeOrders::generateOrders();
    eng::KeyValueStore::shared().setInt("merge_build_index", 1);
    if (LayerMergeBoard* board = entry->board())
    {
        board->setSelection({0, 0});
        board->updateView();
    }
    entry->addChild(LayerMergeOrders::create(), 0, LayerMergeOrders::kNodeName);
    bench::stepFrames(60);
    return entry;
}

void BM_MergeOrdersBoardFrame(benchmark::State& state)
{
    LaunchedGame game;
    LayerMergeEntry* entry = openFullScreenWithOrders();
    if (entry == nullptr || entry->childByName(LayerMergeOrders::kNodeName) == nullptr ||
        LayerMergeOrders::datas.size() != 7 || entry->infoBar()->shownPanel() != NodeMergeItemInfoBar::Panel::CoolDown)
    {
        state.SkipWithError("the orders board or the info bar did not open as set up");
        return;
    }
    for (auto _ : state)
        eng::Stage::instance().step(kFrame); // every 60th frame runs the board's and the bar's ticks
}
BENCHMARK(BM_MergeOrdersBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_MergeRecountAfterSave(benchmark::State& state)
{
    LaunchedGame game;
    LayerMergeEntry* entry = openFullScreenWithOrders();
    if (entry == nullptr || entry->board() == nullptr)
    {
        state.SkipWithError("no board");
        return;
    }
    for (auto _ : state)
    {
        ItemMergeBuildIcon::refreshReadyItems();
        benchmark::DoNotOptimize(ItemMergeOrderIcon::refreshOwnedCounts());
    }
    state.counters["ready"] = double(ItemMergeBuildIcon::finishedItems.size());
}
BENCHMARK(BM_MergeRecountAfterSave)->Unit(benchmark::kMicrosecond);

/// The map of the second build mode over the full screen: the last building current with half
/// its parts built, every earlier building and every upgrade done, so every building shows and
/// every part has its widget.
LayerMergeBuildV2* openBuildMap()
{
    MergeConfig::seasonForTests = 1;
    LayerMergeEntry* entry = openFullScreen();
    if (entry == nullptr)
        return nullptr;
    MergeConfig::set(EMergeConfig::BuildV2Current, 4);
    MergeConfig::set(EMergeConfig::BuildV2Collected, 4);
    LayerMergeBuildV2::loadFinishedFlags();
    for (int b = 0; b < LayerMergeBuildV2::kBuildings; ++b)
    {
        auto& flags = LayerMergeBuildV2::finished[size_t(b)];
        for (size_t i = 0; i < flags.size(); ++i)
            flags[i] = b < 4 || i % 2 == 0;
    }
    LayerMergeBuildV2::saveFinishedFlags();
    LayerMergeBuildV2* map = LayerMergeBuildV2::openOn(entry);
    bench::stepFrames(120);
    return map;
}

void BM_MergeBuildMapFrame(benchmark::State& state)
{
    LaunchedGame game;
    LayerMergeBuildV2* map = openBuildMap();
    if (map == nullptr || LayerMergeBuildV2::vvBuildItems.size() != size_t(LayerMergeBuildV2::kBuildings))
    {
        state.SkipWithError("the map did not open with its buildings");
        return;
    }
    for (auto _ : state)
        eng::Stage::instance().step(kFrame); // every 60th frame runs the countdown and the widgets' ticks
    state.counters["scale"] = double(map->scale());
}
BENCHMARK(BM_MergeBuildMapFrame)->Unit(benchmark::kMicrosecond);

void BM_MergeBuildMapPanFrame(benchmark::State& state)
{
    LaunchedGame game;
    LayerMergeBuildV2* map = openBuildMap();
    if (map == nullptr)
    {
        state.SkipWithError("no map");
        return;
    }
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    const eng::Vec2 start{640.0f, 200.0f};
    touches.inject(eng::TouchDispatch::Phase::Began, 1, start);
    eng::Stage::instance().step(kFrame);
    int k = 0;
    for (auto _ : state)
    {
        // A finger sweeping left and right across the screen, one move a frame.
        const float x = 640.0f + 400.0f * float((k % 40) < 20 ? k % 20 : 20 - k % 20) / 20.0f;
        touches.inject(eng::TouchDispatch::Phase::Moved, 1, {x, 200.0f});
        eng::Stage::instance().step(kFrame);
        ++k;
    }
    touches.inject(eng::TouchDispatch::Phase::Ended, 1, start);
    eng::Stage::instance().step(kFrame);
    state.counters["x"] = double(map->map()->positionX());
}
BENCHMARK(BM_MergeBuildMapPanFrame)->Unit(benchmark::kMicrosecond);

} // namespace
