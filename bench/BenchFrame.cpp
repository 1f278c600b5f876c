// One frame of a scene of 1,000 nodes, each running a repeating chain of moves, scales and fades,
// beside a bare loop that runs the same chain's steps on plain structs (counter vs_bare).

#include "bench/BareRatio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60.0f;

/// Node i's place and the duration of each step of its chain: staggered so that steps end in
/// different frames.
eng::Vec2 startPosition(int i)
{
    return {float(i % 40) * 27, float(i / 40) * 28};
}
float stepSeconds(int i)
{
    return 0.2f + 0.01f * float(i % 17);
}

/// A scene of kNodes nodes, each repeating: move right, scale up while fading, move back eased,
/// scale down while fading in, wait.
void buildScene()
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    for (int i = 0; i < kNodes; ++i)
    {
        eng::Node* node = eng::Node::create();
        node->setPosition(startPosition(i));
        scene->addChild(node);
        const float t = stepSeconds(i);
        node->runAction(
            eng::repeatForever(eng::seq(eng::moveBy(t, {20, 0}), eng::spawn(eng::scaleTo(t, 1.2f), eng::fadeTo(t, 120)),
                                        eng::ease(eng::moveBy(t, {-20, 0}), eng::Easing::SineOut),
                                        eng::spawn(eng::scaleTo(t, 1.0f), eng::fadeIn(t)), eng::delay(t / 2))));
    }
}

// --- the bare loop -----------------------------------------------------------------------------

struct BareNode
{
    eng::Vec2 position;
    float scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    bool transformDirty = true;
};

// One timed step of the chain as plain data: what it changes, its end and its progress.
struct BareStep
{
    enum Kind : uint8_t
    {
        Move,
        EasedMove,
        Scale,
        Fade,
        Wait,
    };
    Kind kind;
    double duration;
    float endX = 0, endY = 0; // a move's offset, a scale's end
    uint8_t endOpacity = 0;
    double elapsed = 0;
    bool done = false;
    eng::Vec2 from, applied; // a move's start and offset so far; a scale's start in from
    uint8_t fromOpacity = 0;
};

// The chain of one node: its steps, and which steps run together (the two spawns).
struct BareChain
{
    std::array<BareStep, 7> steps;
    int group = 0; // 0 move, 1 scale+fade, 2 eased move, 3 scale+fade, 4 wait
    bool begun = false;
};

constexpr int kGroupFirst[] = {0, 1, 3, 4, 6, 7};
constexpr double kTimeEpsilon = 1e-6;

uint8_t lerpByte(uint8_t a, uint8_t b, float t)
{
    const long v = std::lround(float(a) + (float(b) - float(a)) * t);
    return uint8_t(std::clamp(v, 0L, 255L));
}

void startStep(BareStep& s, const BareNode& n)
{
    s.elapsed = 0;
    s.done = false;
    if (s.kind == BareStep::Move || s.kind == BareStep::EasedMove)
        s.from = n.position, s.applied = {};
    else if (s.kind == BareStep::Scale)
        s.from = {n.scaleX, n.scaleY};
    else if (s.kind == BareStep::Fade)
        s.fromOpacity = n.opacity;
}

void applyStep(BareStep& s, BareNode& n, float t)
{
    switch (s.kind)
    {
    case BareStep::EasedMove:
        t = t <= 0 ? 0 : t >= 1 ? 1 : std::sin(t * eng::kPi / 2.0f);
        [[fallthrough]];
    case BareStep::Move:
    {
        const eng::Vec2 offset{s.endX * t, s.endY * t};
        if (!(n.position == s.from + s.applied))
            s.from = n.position - s.applied;
        n.position = s.from + offset;
        s.applied = offset;
        n.transformDirty = true;
        break;
    }
    case BareStep::Scale:
        if (t == 1.0f)
            n.scaleX = s.endX, n.scaleY = s.endY;
        else
            n.scaleX = s.from.x + (s.endX - s.from.x) * t, n.scaleY = s.from.y + (s.endY - s.from.y) * t;
        n.transformDirty = true;
        break;
    case BareStep::Fade:
        n.opacity = lerpByte(s.fromOpacity, s.endOpacity, t);
        break;
    case BareStep::Wait:
        break;
    }
}

// Advances a timed step; the time left over once it is done, else 0.
double advanceStep(BareStep& s, BareNode& n, double dt)
{
    s.elapsed += dt;
    if (s.elapsed + kTimeEpsilon >= s.duration)
    {
        s.done = true;
        applyStep(s, n, 1.0f);
        return s.elapsed > s.duration ? s.elapsed - s.duration : 0.0;
    }
    applyStep(s, n, float(s.elapsed / s.duration));
    return 0;
}

// One frame of a node's chain: the steps of the current group advance together, and time left
// when the group ends flows into the next one; after the last the chain starts again.
void advanceChain(BareChain& c, BareNode& n, double dt)
{
    double left = dt;
    for (;;)
    {
        const int first = kGroupFirst[c.group], last = kGroupFirst[c.group + 1];
        if (!c.begun)
        {
            c.begun = true;
            for (int s = first; s < last; ++s)
                startStep(c.steps[size_t(s)], n);
        }
        double rest = left;
        bool allDone = true;
        for (int s = first; s < last; ++s)
        {
            BareStep& step = c.steps[size_t(s)];
            if (step.done)
                continue;
            const double r = advanceStep(step, n, left);
            if (step.done)
                rest = std::min(rest, r);
            else
                allDone = false;
        }
        if (!allDone)
            return;
        left = rest;
        c.begun = false;
        if (++c.group == 5)
        {
            c.group = 0;
            if (left >= dt)
                return;
        }
    }
}

struct BareScene
{
    std::vector<BareNode> nodes;
    std::vector<BareChain> chains;

    BareScene()
    {
        for (int i = 0; i < kNodes; ++i)
        {
            BareNode& n = nodes.emplace_back();
            n.position = startPosition(i);
            const double t = stepSeconds(i);
            const auto step = [t](BareStep::Kind kind, float x, float y, uint8_t opacity = 0, double seconds = 0)
            {
                BareStep s{};
                s.kind = kind;
                s.duration = seconds > 0 ? seconds : t;
                s.endX = x, s.endY = y, s.endOpacity = opacity;
                return s;
            };
            chains.push_back(
                {{step(BareStep::Move, 20, 0), step(BareStep::Scale, 1.2f, 1.2f), step(BareStep::Fade, 0, 0, 120),
                  step(BareStep::EasedMove, -20, 0), step(BareStep::Scale, 1, 1), step(BareStep::Fade, 0, 0, 255),
                  step(BareStep::Wait, 0, 0, 0, double(float(t) / 2))}});
        }
    }
    void step(float dt)
    {
        for (size_t i = 0; i < nodes.size(); ++i)
            advanceChain(chains[i], nodes[i], dt);
    }
};

void BM_Frame1000Nodes(benchmark::State& state)
{
    buildScene();
    eng::Stage& stage = eng::Stage::instance();
    stage.step(kFrame);
    BareScene bare;
    bare.step(kFrame);
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        ratio.work([&] { stage.step(kFrame); });
        ratio.bare([&] { bare.step(kFrame); });
    }
    benchmark::DoNotOptimize(bare.nodes.data());
    state.counters["actions"] = double(stage.actions().total());
    stage.reset();
}
BENCHMARK(BM_Frame1000Nodes)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The bare loop alone.
void BM_Frame1000NodesBareLoop(benchmark::State& state)
{
    BareScene bare;
    bare.step(kFrame);
    for (auto _ : state)
        bare.step(kFrame);
    benchmark::DoNotOptimize(bare.nodes.data());
}
BENCHMARK(BM_Frame1000NodesBareLoop)->Unit(benchmark::kMicrosecond);

} // namespace
