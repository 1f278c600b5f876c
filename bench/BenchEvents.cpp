// One frame of the Jolly Santa board during a run, against the 16.67 ms frame budget: the 31
// platforms sliding in, the figure's flight and the contact test, with the run started again
// whenever it ends. One frame of the jackpot scene during a drop: every body of the board, the
// turning obstacles and the catcher, and 140 confetti sprites in flight.

#include "bench/BenchGame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/SceneJackpot.h"

#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>

namespace
{

using bench::kFrame;
using bench::LaunchedGame;

void BM_JollySantaRunFrame(benchmark::State& state)
{
    using J = LayerJollySantaEvent;
    LaunchedGame game;
    eng::Stage& stage = eng::Stage::instance();
    EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() + 200000);
    J::reset();
    J::setGuideStep(3);
    J::addTickets(1000000);
    eng::Ptr<J> board(J::create());
    stage.runningScene()->addChild(board.get(), 0, getTableString(J::kNameEntry));
    bench::stepFrames(60);
    if (!board->parent())
    {
        state.SkipWithError("the board left the stage (no resources built?)");
        return;
    }
    int frame = 0;
    for (auto _ : state)
    {
        if (!board->isRunArmed() && !board->isBusy())
        {
            // The run ended (or has not started): another one, as the play button starts it.
            state.PauseTiming();
            if (board->gifts() >= J::kGifts)
                board->restartClimb();
            J::addTickets(-J::getRunCost());
            board->startRun();
            state.ResumeTiming();
        }
        if (++frame % 25 == 0)
            board->jump();
        stage.step(kFrame);
    }
}
BENCHMARK(BM_JollySantaRunFrame)->Unit(benchmark::kMicrosecond);

void BM_JackpotDropFrame(benchmark::State& state)
{
    LaunchedGame game;
    eng::Stage& stage = eng::Stage::instance();
    EventScheduler::setEventEndTime(EActivitiesType::Jackpot, getGameTime() + 100000);
    SceneJackpot::addFreeDrops(1000000);
    stage.replaceScene(SceneJackpot::createScene());
    stage.step(kFrame);
    auto* jackpot = dynamic_cast<SceneJackpot*>(stage.runningScene()->childByName("SceneJackpot"));
    if (!jackpot)
    {
        state.SkipWithError("the jackpot scene did not start");
        return;
    }
    const auto drop = [jackpot]
    {
        jackpot->onDropButton(jackpot->dropButton(), eng::ui::TouchEvent::Began);
        jackpot->onDropButton(jackpot->dropButton(), eng::ui::TouchEvent::Ended);
    };
    drop();
    jackpot->burstConfetti();
    int frame = 0;
    for (auto _ : state)
    {
        if (!jackpot->isBusy() || ++frame % 300 == 0)
        {
            // A new drop as the player taps for it; the confetti's 5 s flight thrown again.
            state.PauseTiming();
            if (!jackpot->isBusy())
                drop();
            if (frame % 300 == 0)
                jackpot->burstConfetti();
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
}
BENCHMARK(BM_JackpotDropFrame)->Unit(benchmark::kMicrosecond);

} // namespace
