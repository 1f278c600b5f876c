// One frame of a card table while its special-card effects run together: a volcano's rocks and
// the screen shake, a sweep pulling cards in, the key-card bonus flying cards into the stock and
// an add card paying out.

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/CardTableEffects.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LevelData.h"
#include "src/core/StringTable.h"

#include <benchmark/benchmark.h>

namespace
{

CardData card(int id, int kind, int num, float x, float y)
{
    CardData c;
    c.id = id;
    c.t = kind;
    c.num = num;
    c.x = x;
    c.y = y;
    c.z = id;
    return c;
}

/// A table of 28 cards: the four effect cards and 24 normal ones.
void installTable()
{
    LevelData::clear();
    LevelData::cards.clear();
    LevelData::cards.push_back(card(1, 8, 3, -560, 250));
    LevelData::cards.push_back(card(2, 9, 1, -420, 250));
    LevelData::cards.push_back(card(3, 10, 0, -280, 250));
    LevelData::cards.push_back(card(4, 6, 3, -140, 250));
    for (int id = 5; id <= 28; ++id)
        LevelData::cards.push_back(card(id, id % 4, id % 13, -560.0f + 140.0f * static_cast<float>((id - 5) % 9),
                                        100.0f - 150.0f * ((id - 5) / 9)));
    LevelData::bottomNum = 20;
}

/// Deals the table and starts the four effects at once.
LayerCardTable* startEffects(eng::Scene* scene)
{
    eng::Stage& stage = eng::Stage::instance();
    auto* table = new LayerCardTable();
    table->autorelease();
    scene->addChild(table);
    table->restart();
    for (int n = 0; n < 240; ++n)
        stage.step(1.0f / 60.0f);
    LayerCardTable::isForbid = false;
    CardTableEffects& effects = CardTableEffects::of(*table);
    const auto& cards = table->model().tableCards();
    const std::vector<CardRef> refs(cards.begin(), cards.begin() + 4);
    effects.fireVolcano(refs[0]);
    effects.fireSweep(refs[1]);
    effects.keyCardBonus(refs[2]);
    effects.startUncoverEffects({refs[3]});
    for (int n = 0; n < 30; ++n)
        stage.step(1.0f / 60.0f);
    return table;
}

void BM_FrameOfCardEffects(benchmark::State& state)
{
    unscrambleStringTable();
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    installTable();
    LayerCardTable* table = startEffects(scene);
    int frames = 0;
    for (auto _ : state)
    {
        stage.step(1.0f / 60.0f);
        // The effects last about three seconds; then the table is dealt and they start again.
        if (++frames == 150)
        {
            state.PauseTiming();
            table->removeFromParent();
            stage.step(1.0f / 60.0f);
            table = startEffects(scene);
            frames = 0;
            state.ResumeTiming();
        }
    }
    stage.reset();
    LevelData::clear();
}
BENCHMARK(BM_FrameOfCardEffects)->Unit(benchmark::kMicrosecond);

} // namespace
