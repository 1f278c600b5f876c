// One frame of each open board event during play, against the 16.67 ms frame budget: the panda
// maze's board in a run (70 cells, the panda, reward flights into the slots) and the monopoly
// board during a walk (24 squares, the marker, the cash notes) and the dream dash board during a
// throw (30 squares, the money labels, the prize flights) and the dice journey's scrolling path
// during a move (376 cells, the piece's jumps and slides, the scroll following it).

#include "bench/BenchGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"

#include <benchmark/benchmark.h>

namespace
{

using bench::kFrame;
using bench::LaunchedGame;

void BM_PandaMazeBoardFrame(benchmark::State& state)
{
    LaunchedGame game;
    eng::Stage& stage = eng::Stage::instance();
    EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, getGameTime() + 500000);
    PandaMazeLayer::reset();
    PandaMazeLayer::setGuideStep(10);
    PandaMazeLayer::setRunStarted(1);
    PandaMazeLayer::setPandaCell(6, 1);
    PandaMazeLayer::setExitCell(0, 8);
    eng::Ptr<PandaMazeLayer> maze(PandaMazeLayer::create());
    stage.runningScene()->addChild(maze.get(), 0, getTableString(PandaMazeLayer::kNameEntry));
    bench::stepFrames(60);
    if (maze->parent() == nullptr || !maze->isOnBoard())
    {
        state.SkipWithError("the maze did not open on its board (no resources built?)");
        return;
    }
    int frame = 0;
    for (auto _ : state)
    {
        if (frame++ % 120 == 0)
        {
            // Keep reward flights in the air: three items into the slots every two seconds.
            state.PauseTiming();
            for (int i = 0; i < 3; ++i)
                maze->addRunReward(GameItem::Coins, 100, maze->cellWorld(3, 3 + i), 0.45f);
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
}
BENCHMARK(BM_PandaMazeBoardFrame)->Unit(benchmark::kMicrosecond);

void BM_MonopolyWalkFrame(benchmark::State& state)
{
    LaunchedGame game;
    eng::Stage& stage = eng::Stage::instance();
    EventScheduler::setEventEndTime(EActivitiesType::Monopoly, getGameTime() + 300000);
    LayerMonopolyEvent::reset();
    LayerMonopolyEvent::addDice(1000000);
    LayerMonopolyEvent* board = LayerMonopolyEvent::create();
    stage.runningScene()->addChild(board, 0, getTableString(LayerMonopolyEvent::kNameEntry));
    bench::stepFrames(30);
    int throws = 0;
    for (auto _ : state)
    {
        if (!board->isWalking())
        {
            // Keep the marker walking: a new throw whenever the last walk has ended.
            state.PauseTiming();
            board->onButtonsTouch(board->button(LayerMonopolyEvent::kTagThrow), eng::ui::TouchEvent::Ended);
            ++throws;
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
    state.counters["throws"] = double(throws);
}
BENCHMARK(BM_MonopolyWalkFrame)->Unit(benchmark::kMicrosecond);

void BM_DreamDashThrowFrame(benchmark::State& state)
{
    LaunchedGame game;
    eng::Stage& stage = eng::Stage::instance();
    EventScheduler::setEventEndTime(EActivitiesType::DreamDash, getGameTime() + 300000);
    DreamDashLayer::resetData();
    DreamDashLayer::setDiceCount(1000000);
    DreamDashLayer* dash = DreamDashLayer::create();
    stage.runningScene()->addChild(dash, 0, getTableString(DreamDashLayer::kNameEntry));
    bench::stepFrames(30);
    int throws = 0;
    for (auto _ : state)
    {
        if (!dash->isBusy())
        {
            // Keep the board throwing: a new throw whenever the last one has ended, a stage
            // reward claimed when one is up.
            state.PauseTiming();
            if (dash->popup())
                dash->onButtonTouch(dash->button(DreamDashLayer::kTagStageReward), eng::ui::TouchEvent::Ended);
            else if (!dash->hasOpenPopup())
            {
                // The bar never fills: a board prize would end the board.
                eng::KeyValueStore::shared().setInt("collect_money", 0);
                dash->onButtonTouch(dash->button(DreamDashLayer::kTagRoll), eng::ui::TouchEvent::Ended);
                ++throws;
            }
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
    state.counters["throws"] = double(throws);
}
BENCHMARK(BM_DreamDashThrowFrame)->Unit(benchmark::kMicrosecond);

void BM_AsiaJourneyMoveFrame(benchmark::State& state)
{
    LaunchedGame game;
    eng::Stage& stage = eng::Stage::instance();
    EventScheduler::setEventEndTime(EActivitiesType::AsiaJourney, getGameTime() + 300000);
    LayerAsiaJourneyEvent::reset();
    LayerAsiaJourneyEvent::setGuideStep(6);
    LayerAsiaJourneyEvent::addDice(1000000);
    LayerAsiaJourneyEvent* board = LayerAsiaJourneyEvent::create();
    eng::Node* scene = stage.runningScene();
    scene->addChild(board, 0, getTableString(LayerAsiaJourneyEvent::kNameEntry));
    bench::stepFrames(30);
    int rolls = 0;
    for (auto _ : state)
    {
        if (!board->isMoving())
        {
            // Keep the piece moving: a new roll whenever the last move has ended, from the start
            // again near the end of the path, with the popups of the last arrival closed.
            state.PauseTiming();
            for (const char* name : {"LayerAsiaJourneyChestOpen", "LayerAsiaJourneyShopSuperDice"})
                scene->removeChildByName(name);
            for (int entry : {LayerAsiaJourneyEvent::kBuildEntry, LayerAsiaJourneyEvent::kBigWinEntry,
                              LayerAsiaJourneyEvent::kExtraShopEntry})
                scene->removeChildByName(getTableString(entry));
            if (LayerAsiaJourneyEvent::getPathIndex() > 330)
            {
                LayerAsiaJourneyEvent::setPathIndex(0);
                board->updateView();
            }
            board->roll();
            ++rolls;
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
    state.counters["rolls"] = double(rolls);
}
BENCHMARK(BM_AsiaJourneyMoveFrame)->Unit(benchmark::kMicrosecond);

} // namespace
