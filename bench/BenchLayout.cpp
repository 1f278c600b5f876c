// The auto layout's pass over the main map scene with every event icon on it (its placeholders
// already shown, so they keep their places and the pass measures and flows around them): over the
// whole tree, and as a frame runs it after one change or none. Beside a bare walk that unites the
// same nodes' boxes on plain structs (counter vs_bare): the least any layout of the whole tree has
// to do.

#include "bench/BareRatio.h"
#include "bench/BenchGame.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Text.h"
#include "src/hub/SceneMain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace
{

// --- the bare walk -----------------------------------------------------------------------------

/// A node's box in its own space and its place in its parent, with its children's indices.
struct BareBox
{
    eng::Rect box;
    eng::Vec2 offset;
    std::vector<int> children;
};

int copyTree(const eng::Node* node, std::vector<BareBox>& out)
{
    const int at = int(out.size());
    out.push_back({{{0, 0}, node->contentSize()},
                   node->position() - eng::Vec2{node->anchor().x * node->contentSize().width,
                                                node->anchor().y * node->contentSize().height},
                   {}});
    for (const auto& child : node->children())
    {
        const int c = copyTree(child.get(), out);
        out[size_t(at)].children.push_back(c);
    }
    return at;
}

eng::Rect unite(const eng::Rect& a, const eng::Rect& b)
{
    if (a.size.width <= 0 || a.size.height <= 0)
        return b;
    if (b.size.width <= 0 || b.size.height <= 0)
        return a;
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

/// The box of node i and all it holds, in its parent's space.
eng::Rect bareExtent(const std::vector<BareBox>& boxes, int i)
{
    const BareBox& b = boxes[size_t(i)];
    eng::Rect out = b.box;
    for (int c : b.children)
        out = unite(out, bareExtent(boxes, c));
    out.origin = out.origin + b.offset;
    return out;
}

int countPlaceholders(const eng::Node* node)
{
    int n = node->isPlaceholder() ? 1 : 0;
    for (const auto& child : node->children())
        n += countPlaceholders(child.get());
    return n;
}

int countNodes(const eng::Node* node)
{
    int n = 1;
    for (const auto& child : node->children())
        n += countNodes(child.get());
    return n;
}

eng::Node* firstPlaceholderText(eng::Node* node)
{
    for (const auto& child : node->children())
    {
        if (child->isPlaceholder() && dynamic_cast<eng::ui::Text*>(child.get()))
            return child.get();
        if (eng::Node* found = firstPlaceholderText(child.get()))
            return found;
    }
    return nullptr;
}

/// The map of a level-40 player with every kind of event icon, past its intro: its placeholders shown.
eng::Scene* mapWithEveryIcon(benchmark::State& state)
{
    bench::launchMapWithEveryEvent(40);
    eng::Scene* scene = eng::Stage::instance().runningScene();
    if (SceneMain::instance == nullptr || scene == nullptr || countPlaceholders(scene) == 0)
    {
        state.SkipWithError("the map did not run with its auto layouts");
        return nullptr;
    }
    return scene;
}

/// The layout pass over all of that map, beside the bare walk over a copy of its nodes' boxes.
void BM_LayoutPassOverTheMap(benchmark::State& state)
{
    bench::QuietProcess process(bench::mapBridge());
    eng::Scene* scene = mapWithEveryIcon(state);
    if (scene == nullptr)
        return;
    std::vector<BareBox> boxes;
    copyTree(scene, boxes);
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        ratio.work([&] { eng::ui::AutoLayout::layoutTree(scene); });
        ratio.bare([&] { benchmark::DoNotOptimize(bareExtent(boxes, 0)); });
    }
    state.counters["nodes"] = double(countNodes(scene));
    state.counters["placeholders"] = double(countPlaceholders(scene));
}
BENCHMARK(BM_LayoutPassOverTheMap)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A frame's pass on that map after one change, as the stage runs it: one placeholder (an icon's
/// text) moved in again, everything else as it stood. The pass looks only at what
/// changed and what every pass looks at again (placeholders with nothing to show yet, lists);
/// beside the same bare walk over the whole tree.
void BM_LayoutPassAfterAMapChange(benchmark::State& state)
{
    bench::QuietProcess process(bench::mapBridge());
    eng::Scene* scene = mapWithEveryIcon(state);
    if (scene == nullptr)
        return;
    eng::Node* moved = firstPlaceholderText(scene);
    std::vector<BareBox> boxes;
    copyTree(scene, boxes);
    eng::Stage& stage = eng::Stage::instance();
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        ratio.work(
            [&]
            {
                moved->changeParent(moved->parent());
                stage.settleLayout();
            });
        ratio.bare([&] { benchmark::DoNotOptimize(bareExtent(boxes, 0)); });
    }
}
BENCHMARK(BM_LayoutPassAfterAMapChange)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A frame's pass on that map when nothing changed: a check.
void BM_LayoutPassOnAStillMap(benchmark::State& state)
{
    bench::QuietProcess process(bench::mapBridge());
    if (mapWithEveryIcon(state) == nullptr)
        return;
    eng::Stage& stage = eng::Stage::instance();
    stage.settleLayout();
    for (auto _ : state)
        stage.settleLayout();
}
BENCHMARK(BM_LayoutPassOnAStillMap)->Unit(benchmark::kNanosecond);

} // namespace
