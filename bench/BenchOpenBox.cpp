// The open-box board's touch test: one closed box's sprite drawn into its render target and its
// pixel read back, as each touch on the board does (the budget is well under 1 ms).

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/events/LayerOpenBoxEvent.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

void BM_OpenBoxTouchTest(benchmark::State& state)
{
    using B = LayerOpenBoxEvent;
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    unscrambleStringTable();
    // A box picture with a clear corner, so the test reads a real mask.
    auto mask = std::make_shared<eng::AlphaMask>();
    mask->width = 4;
    mask->height = 4;
    mask->alpha.assign(16, 255);
    mask->alpha[0] = 0;
    eng::FrameAtlas::instance().addFrame("bench_open_box.png", eng::FrameAtlas::kDefaultSize, mask);
    stage.runScene(eng::Scene::create());
    EventScheduler::setEventEndTime(EActivitiesType::OpenBox, getGameTime() + 200000);
    eng::KeyValueStore::shared().setString("open_box_config", "9*1*0*7*0*6*0*0*0*1*1*1*1*1*1*1*1");
    B::unloadConfig();
    eng::Ptr<B> board(B::create());
    stage.runningScene()->addChild(board.get(), 0, getTableString(B::kNameEntry));
    stage.step(1.0f / 60.0f);
    eng::Sprite* sprite = board->boxSprite(7);
    sprite->setFrame("bench_open_box.png");
    const eng::Size size = sprite->contentSize();
    // The last box, so the test skips the seven others by their bounds first.
    const eng::Vec2 touch = sprite->toWorld({size.width * 0.6f, size.height * 0.4f});
    int hits = 0;
    for (auto _ : state)
        hits += board->hitBox(touch) == 7 ? 1 : 0;
    if (hits == 0)
        state.SkipWithError("the touch found no box");
    board->removeFromParent();
    stage.reset();
    eng::FrameAtlas::instance().removeFrame("bench_open_box.png");
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_OpenBoxTouchTest)->Unit(benchmark::kMicrosecond);

} // namespace
