// One frame of a scene of 1,000 nodes, each running a repeating chain of moves, scales and fades.

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_Frame1000Nodes(benchmark::State& state)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    for (int i = 0; i < 1000; ++i)
    {
        eng::Node* node = eng::Node::create();
        node->setPosition(float(i % 40) * 27, float(i / 40) * 28);
        scene->addChild(node);
        // Staggered periods so that steps end in different frames.
        const float t = 0.2f + 0.01f * float(i % 17);
        node->runAction(
            eng::repeatForever(eng::seq(eng::moveBy(t, {20, 0}), eng::spawn(eng::scaleTo(t, 1.2f), eng::fadeTo(t, 120)),
                                        eng::ease(eng::moveBy(t, {-20, 0}), eng::Easing::SineOut),
                                        eng::spawn(eng::scaleTo(t, 1.0f), eng::fadeIn(t)), eng::delay(t / 2))));
    }
    stage.step(1.0f / 60.0f);
    for (auto _ : state)
        stage.step(1.0f / 60.0f);
    state.counters["actions"] = double(stage.actions().total());
    stage.reset();
}
BENCHMARK(BM_Frame1000Nodes)->Unit(benchmark::kMicrosecond);

} // namespace
