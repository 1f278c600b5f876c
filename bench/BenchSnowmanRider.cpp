// The snowman rider's ride: one frame of the running ride over its densest stretch (ride 1,
// middle lane, columns 12 to 23: six coin piles caught with their flyers in flight), against the
// 16.67 ms frame.

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPanel.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerSnowmanRiderEvent.h"

#include <benchmark/benchmark.h>

namespace
{

using E = LayerSnowmanRiderEvent;

/// The inner container's x that puts column c under the snowman.
float underSnowman(int column)
{
    // The scroll runs towards negative x, so a later column gives a smaller value: column 12 gives
    // 280 - 4498.9 = -4218.9 and column 23 gives -8178.9, 360 less per column.
    return 280.0f - (178.9f + 360.0f * float(column));
}

void BM_SnowmanRiderDenseFrame(benchmark::State& state)
{
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    unscrambleStringTable();
    stage.runScene(eng::Scene::create());
    EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 50000);
    E::reset();
    E::setGuideStep(5);
    // This reference keeps the layer valid after removeFromParent() below, until the pointer is
    // cleared.
    eng::Ptr<E> layer(E::create());
    stage.runningScene()->addChild(layer.get(), 0, getTableString(E::kNameEntry));
    // A press needs both phases, Began and then Ended, on the same button. The 180 steps after it
    // are three seconds of ride outside the timing.
    layer->onButtonTouched(layer->button(4), eng::ui::TouchEvent::Began);
    layer->onButtonTouched(layer->button(4), eng::ui::TouchEvent::Ended);
    for (int i = 0; i < 180; ++i)
        stage.step(1.0f / 60.0f); // riding
    eng::ui::ScrollPanel* track = layer->track();
    const auto rewind = [&]
    {
        track->setInnerPosition({underSnowman(12), 0});
        // The jump comes first and the scroll is started again from there, so the track keeps
        // moving after a rewind.
        track->scrollToPercentHorizontal(100, E::kRideSeconds * 0.8f, false);
        for (int c = 12; c <= 23; ++c)
            if (eng::Node* n = layer->cellNode(1, c))
                n->setVisible(true);
    };
    rewind();
    for (auto _ : state)
    {
        // x falls as the ride advances, so this turns true once column 23 has gone by (x below
        // -8178.9). The rewind is kept out of the measured time.
        if (track->innerPosition().x < underSnowman(23))
        {
            state.PauseTiming();
            rewind();
            state.ResumeTiming();
        }
        stage.step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(layer->coinTotal());
    // The layer leaves its parent and the last local reference is dropped before the stage is
    // reset. The log sink comes back last, so the teardown stays quiet too.
    layer->removeFromParent();
    layer = nullptr;
    stage.reset();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    eng::setLogSink(nullptr);
}
BENCHMARK(BM_SnowmanRiderDenseFrame)->Unit(benchmark::kMicrosecond);

} // namespace
