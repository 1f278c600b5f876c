// The tutorial overlay and the reward popup at their busiest: a guide shown over three targets
// of a 300-button screen (the spotlight drawn through a render target), and a frame of a
// twelve-item reward popup while its copies fly, beside the frame budget.

#include "src/core/GameItem.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

eng::Scene* freshScene()
{
    unscrambleStringTable();
    eng::KeyValueStore::shared().openInMemory();
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.setDesignSize({1080, 720});
    stage.runScene(eng::Scene::create());
    return stage.runningScene();
}

void BM_GuideShowOverBusyScreen(benchmark::State& state)
{
    eng::Scene* scene = freshScene();
    std::vector<eng::Node*> buttons;
    for (int i = 0; i < 300; ++i)
    {
        eng::ui::Button* button = eng::ui::Button::create();
        button->setContentSize({60, 40});
        button->setPosition(float(i % 20) * 54, float(i / 20) * 48);
        scene->addChild(button);
        buttons.push_back(button);
    }
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene->addChild(overlay, 1);
    eng::Stage::instance().step(1.0f / 60.0f);
    for (auto _ : state)
    {
        overlay->showGuide("Tap here", 2, 360, 0, {0, 110}, buttons[10], buttons[150], buttons[299]);
        eng::Stage::instance().step(1.0f / 60.0f);
    }
    eng::Stage::instance().reset();
}
BENCHMARK(BM_GuideShowOverBusyScreen);

void BM_RewardPopupFrameInFlight(benchmark::State& state)
{
    eng::Scene* scene = freshScene();
    LayerRewardItems* popup = LayerRewardItems::create();
    scene->addChild(popup, 3);
    for (int i = 0; i < 12; ++i)
        popup->addItem(static_cast<GameItem>(i), 1 + i);
    popup->show();
    // Into the flight: every copy is on its way.
    for (int i = 0; i < 80; ++i)
        eng::Stage::instance().step(1.0f / 60.0f);
    for (auto _ : state)
    {
        eng::Stage::instance().step(0.0f);
        benchmark::DoNotOptimize(popup);
    }
    eng::Stage::instance().reset();
}
BENCHMARK(BM_RewardPopupFrameInFlight);

} // namespace
