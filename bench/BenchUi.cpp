// The UI's per-screen and per-frame costs: building a 30-button popup from its layout text, and
// a frame with a tap dispatched through a screen of 200 widgets while a list scrolls, and a frame
// of a two-finger pan with a key.

#include "engine/input/KeyDispatch.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollPanel.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

// Returns the layout as JSON text, with the buttons stacked downwards 100 apart from the top of
// the 3000-high inner area. Button 0 is lang1 with tag 2 at y 3000, and button 29 is lang30 with
// tag 31 at y 100. From the 31st button on, y would be 0 or less and so leave that area.
std::string popupLayout(int buttons)
{
    std::string text = R"({ "name": "root", "children": [ { "type": "panel", "name": "panel", "size": [1280, 720],
        "children": [ { "type": "scrollpanel", "name": "list", "size": [600, 400], "innerSize": [600, 3000],
        "direction": "vertical", "children": [)";
    for (int i = 0; i < buttons; ++i)
    {
        // The comma goes before every button but the first, so the array has no trailing comma,
        // whatever the count.
        text += std::string(i ? "," : "") + R"({ "type": "button", "name": "lang)" + std::to_string(i + 1) +
                R"(", "tag": )" + std::to_string(i + 2) + R"(, "normal": "skin/lang.png", "position": [300, )" +
                std::to_string(3000 - 100 * i) +
                R"(], "children": [ { "type": "text", "name": "Text", "text": "Language", "fontSize": 28 } ] })";
    }
    // The brackets close the list, the panel and the root's children in that order, which makes
    // the timeline a member of the root. Its track finds its node by the name "panel", so the two
    // names must stay the same.
    text += R"(] } ] } ], "timeline": { "duration": 100, "animations": [ { "name": "open", "from": 0, "to": 20 } ],
        "tracks": [ { "node": "panel", "property": "scale", "keys": [ [0, 0.5], [20, 1] ] } ] } })";
    return text;
}

void BM_UiBuildPopup(benchmark::State& state)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    // The buttons name this frame as their normal image, so it is registered by name and size
    // before any layout is loaded.
    eng::FrameAtlas::instance().addFrame("skin/lang.png", {200, 80});
    // Built once ahead of the loop, so the timing covers loading the text but not composing it.
    const std::string text = popupLayout(30);
    for (auto _ : state)
    {
        eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::loadFromText("bench_popup.csb", text);
        benchmark::DoNotOptimize(root);
        // The root is never added to the scene, so the step frees it. The measured time is
        // therefore build, release and one frame of an empty scene.
        stage.step(1.0f / 60.0f); // releases the tree
    }
    stage.reset();
}
BENCHMARK(BM_UiBuildPopup)->Unit(benchmark::kMicrosecond);

void BM_UiFrameWithTap(benchmark::State& state)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    eng::ui::ScrollPanel* list = eng::ui::ScrollPanel::create();
    list->setContentSize({1080, 720});
    list->setInnerSize({20000, 720});
    scene->addChild(list);
    int clicks = 0;
    // Twenty columns 100 apart and ten rows 70 apart: button 199 stands at (1900, 630). The list
    // is 1080 wide, so the columns from x 1100 on start outside its view.
    for (int i = 0; i < 200; ++i)
    {
        eng::ui::Button* b = eng::ui::Button::create();
        b->setContentSize({90, 90});
        b->setPosition(float(i % 20) * 100, float(i / 20) * 70);
        // The callback holds a reference to the local counter, so the stage is reset before the
        // function returns.
        b->setClickCallback([&](eng::ui::Widget*) { ++clicks; });
        list->addItem(b);
    }
    // Added at order 5, above the list, but disabled, so the taps are meant for the buttons below
    // it.
    eng::ui::Panel* blocker = eng::ui::Panel::createBlocker();
    blocker->setEnabled(false);
    scene->addChild(blocker, 5);
    int frame = 0;
    for (auto _ : state)
    {
        // A new scroll starts every 600 frames, which is its ten seconds at 60 frames a second.
        // Frame 0 asks for 0 percent, frame 600 for 100 and frame 1200 for 0 again.
        if (frame % 600 == 0)
            list->scrollToPercentHorizontal(float(frame / 600 % 2) * 100, 10, true);
        // The tap moves one unit right per frame and wraps from 999 to 0, so it meets different
        // buttons and the gaps between them.
        stage.touches().injectTap({float(frame % 1000), 300});
        stage.step(1.0f / 60.0f);
        ++frame;
    }
    benchmark::DoNotOptimize(clicks);
    stage.reset();
}
BENCHMARK(BM_UiFrameWithTap)->Unit(benchmark::kMicrosecond);

// A frame of a two-finger pan over a map of 2,000 nodes: both moves reach the map's group
// listener in one call, past 200 buttons that do not claim them, and a key watcher hears a key.
void BM_UiFramePinchAndKey(benchmark::State& state)
{
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.runScene(eng::Scene::create());
    eng::Scene* scene = stage.runningScene();
    eng::Node* map = eng::Node::create();
    map->setContentSize({4000, 4000});
    scene->addChild(map);
    // Sixty columns and thirty rows, 64 apart, end at (3776, 1856). With the 200 buttons they make
    // the map's 2,000 nodes.
    for (int i = 0; i < 1800; ++i)
    {
        eng::Node* tile = eng::Node::create();
        tile->setPosition(float(i % 60) * 64, float(i / 60) * 64);
        map->addChild(tile);
    }
    for (int i = 0; i < 200; ++i)
    {
        eng::ui::Button* b = eng::ui::Button::create();
        b->setContentSize({40, 40});
        // The buttons start at (2000, 2000), far from the fingers at y 300, so no move lands on
        // one.
        b->setPosition(float(i % 20) * 50 + 2000, float(i / 20) * 50 + 2000);
        map->addChild(b, 1);
    }
    size_t moved = 0;
    eng::TouchGroupListener* pan = eng::TouchGroupListener::create();
    // Adds the number of touches in the call, so a call carrying both fingers counts 2.
    pan->moved = [&](const std::vector<eng::Touch>& touches) { moved += touches.size(); };
    stage.touches().add(pan, map);
    int keys = 0;
    eng::KeyWatcher* watcher = eng::KeyWatcher::create();
    watcher->up = [&](int) { ++keys; };
    stage.keys().add(watcher, map);
    // Both fingers go down and one frame runs before the timing, so the loop's moves belong to
    // touches already begun.
    stage.touches().inject(eng::TouchDispatch::Phase::Began, 0, {300, 300});
    stage.touches().inject(eng::TouchDispatch::Phase::Began, 1, {600, 300});
    stage.step(1.0f / 60.0f);
    int frame = 0;
    for (auto _ : state)
    {
        // The fingers part by one unit each per frame: the gap grows from 300 at d = 0 to 498 at d
        // = 99, then snaps back to 300.
        const float d = float(frame % 100);
        stage.touches().inject(eng::TouchDispatch::Phase::Moved, 0, {300 - d, 300});
        stage.touches().inject(eng::TouchDispatch::Phase::Moved, 1, {600 + d, 300});
        stage.keys().inject(eng::KeyDispatch::Phase::Up, 124);
        stage.step(1.0f / 60.0f);
        ++frame;
    }
    benchmark::DoNotOptimize(moved);
    benchmark::DoNotOptimize(keys);
    // The listeners refer to the local counters, so the stage is reset while those still exist.
    stage.reset();
}
BENCHMARK(BM_UiFramePinchAndKey)->Unit(benchmark::kMicrosecond);

} // namespace
