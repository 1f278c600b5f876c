// The egg smash board: one frame of the board with its ten eggs shaking, and the touch test of
// the last egg (nine boxes skipped, the sprite's alpha read), against the 16.67 ms frame.

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/events/LayerEggSmash.h"

#include <benchmark/benchmark.h>

namespace
{

using E = LayerEggSmash;

// Builds the whole setting from scratch, so neither benchmark depends on what ran before it. The
// returned Ptr holds a reference of its own, beside the scene's, and must outlive the closeBoard
// call.
eng::Ptr<E> openArmedBoard()
{
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    unscrambleStringTable();
    stage.runScene(eng::Scene::create());
    // Set before the board is created, so the event's end still lies ahead when it opens.
    EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() + 200000);
    eng::KeyValueStore::shared().setString("egg_smash_config",
                                           "0*1*0*0*1*2*3*4*5*6*7*8*0*9*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*1*5");
    // Comes after the new text is stored and before create, so the board can't start from a config
    // loaded earlier.
    E::unloadConfig();
    eng::Ptr<E> board(E::create());
    stage.runningScene()->addChild(board.get(), 0, getTableString(E::kNameEntry));
    for (int i = 0; i < 60; ++i)
        stage.step(1.0f / 60.0f); // opened and shaking
    return board;
}

// Undoes openArmedBoard: an empty store, no loaded lists and no silent log sink are left for the
// next benchmark.
void closeBoard(E* board)
{
    board->removeFromParent();
    eng::Stage::instance().reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    eng::setLogSink(nullptr);
}

void BM_EggSmashShakingFrame(benchmark::State& state)
{
    eng::Ptr<E> board = openArmedBoard();
    for (auto _ : state)
        eng::Stage::instance().step(1.0f / 60.0f);
    closeBoard(board.get());
}
BENCHMARK(BM_EggSmashShakingFrame)->Unit(benchmark::kMicrosecond);

void BM_EggSmashTouchTest(benchmark::State& state)
{
    eng::Ptr<E> board = openArmedBoard();
    eng::Sprite* sprite = board->eggSprite(9);
    const eng::Size size = sprite->contentSize();
    // The sprite's middle in world coordinates: a 100 by 120 sprite gives the local point (50,
    // 60). No frame is stepped afterwards, so the egg stays under this point through the whole
    // loop.
    const eng::Vec2 touch = sprite->toWorld({size.width * 0.5f, size.height * 0.5f});
    int picks = 0;
    for (auto _ : state)
        picks += board->pickEgg(touch) >= 0 ? 1 : 0;
    // Uses the count, so the compiler can't drop the loop's picks as dead work.
    benchmark::DoNotOptimize(picks);
    closeBoard(board.get());
}
BENCHMARK(BM_EggSmashTouchTest)->Unit(benchmark::kMicrosecond);

} // namespace
