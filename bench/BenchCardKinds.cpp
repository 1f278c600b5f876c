// One frame of a card table's worth of special cards in motion: shaking sweep cards with their
// jittering faces, fly-off cards and bottles looping their idle frames, tumblers looping.

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "src/cardgame/CardNodeFactory.h"
#include "src/cardgame/CardNodeKind9.h"
#include "src/core/StringTable.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_FrameOfSpecialCards(benchmark::State& state)
{
    unscrambleStringTable();
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    // kind | tumbler count
    constexpr int kKinds[][2] = {{9, 0}, {10, 0}, {29, 0}, {2, 3}};
    for (int i = 0; i < 60; ++i)
    {
        CardData record;
        record.t = kKinds[i % 4][0];
        record.tu = kKinds[i % 4][1];
        record.num = 4;
        CardNode* node = CardNodeFactory::create(record);
        node->buildView();
        node->updateView();
        node->setPosition(float(i % 10) * 100, float(i / 10) * 120);
        scene->addChild(node);
        if (auto* sweep = dynamic_cast<CardNodeKind9*>(node))
            sweep->flyAway();
    }
    for (int n = 0; n < 60; ++n)
        stage.step(1.0f / 60.0f); // the sweep cards are shaking by now
    for (auto _ : state)
        stage.step(1.0f / 60.0f);
    stage.reset();
}
BENCHMARK(BM_FrameOfSpecialCards)->Unit(benchmark::kMicrosecond);

} // namespace
