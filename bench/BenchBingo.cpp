// The panda bingo board: one frame of a two-card stage with auto-draw running and ten balls shown
// (the draw machine, the ball row moving and the marks flying), against the 16.67 ms budget.

#include "bench/BenchGame.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerBingoMain.h"
#include "src/minigames/LayerPandaBingoEvent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Bingo = LayerPandaBingoEvent;
using Board = LayerBingoMain;
using bench::kFrame;
constexpr int kStage = 10;
constexpr int kShownBalls = 10;

class BingoSetting : public bench::QuietProcess
{
public:
    /// A fresh two-card stage with ten balls called that hit neither card, its board open and
    /// auto-draw turned on by a long press. Null when the board did not open.
    Board* openBoard()
    {
        eng::Stage& stage = eng::Stage::instance();
        stage.reset();
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        eng::random::seed(7);
        Bingo::reset();
        std::vector<int> values(Bingo::kConfigCount, 0);
        for (int i = 0; i < Bingo::kConfigCount; ++i)
            values[size_t(i)] = Bingo::config(i);
        values[Bingo::kStageSlot] = kStage;
        values[Bingo::kTicketsSlot] = 1000000;
        eng::KeyValueStore::shared().setString("panda_bingo_config", StarList::format(values));
        Bingo::unloadConfig();
        const Board::Card a = Board::dealCard(0);
        const Board::Card b = Board::dealCard(1);
        int called = 0;
        for (int n = 1; n <= 75 && called < kShownBalls; ++n)
            if (std::find(a.begin(), a.end(), n) == a.end() && std::find(b.begin(), b.end(), n) == b.end())
                Bingo::setCalledBall(called++, n);

        eng::Scene* scene = eng::Scene::create();
        stage.replaceScene(scene);
        stage.step(kFrame);
        Board* board = Board::create();
        if (board == nullptr)
            return nullptr;
        scene->addChild(board, 0, getTableString(Board::kNameEntry));
        // A long press on the draw button turns on the automatic draw.
        auto* draw = dynamic_cast<eng::ui::Widget*>(board->seekByName("draw"));
        board->onDrawTouch(draw, eng::ui::TouchEvent::Began);
        bench::stepFrames(90);
        board->onDrawTouch(draw, eng::ui::TouchEvent::Ended);
        board_ = board;
        return board->isAutoDraw() ? board : nullptr;
    }
    /// The board is still drawing by itself (no stage end, no empty pool).
    bool running() const
    {
        eng::Scene* scene = eng::Stage::instance().runningScene();
        return scene != nullptr && scene->childByName(getTableString(Board::kNameEntry)) == board_ &&
               board_->isAutoDraw();
    }

private:
    Board* board_ = nullptr;
};

void BM_BingoBoardFrameAutoDraw(benchmark::State& state)
{
    BingoSetting setting;
    Board* board = setting.openBoard();
    if (board == nullptr || board->balls().size() < size_t(kShownBalls))
    {
        state.SkipWithError("the two-card board did not open drawing by itself with ten balls");
        return;
    }
    eng::Stage& stage = eng::Stage::instance();
    int64_t restarts = 0;
    for (auto _ : state)
    {
        stage.step(kFrame);
        if (!setting.running())
        {
            state.PauseTiming();
            ++restarts;
            if (setting.openBoard() == nullptr)
            {
                state.ResumeTiming();
                state.SkipWithError("the board did not open again");
                break;
            }
            state.ResumeTiming();
        }
    }
    state.counters["restarts"] = double(restarts);
}
BENCHMARK(BM_BingoBoardFrameAutoDraw)->Unit(benchmark::kMicrosecond);

} // namespace
