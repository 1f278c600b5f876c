// Popups and event screens that lay their own dim behind their panel, opened from the map as a
// player opens them: a tap beside the panel lands on the dim and never on the controls below it
// (the map's, or those of the screen a popup is laid into), while the popup's own buttons still
// work. A guide's dim keeps its hole: the control it points at takes the tap through it.

#include "src/hub/SceneMain.h"

#include "engine/base/RefCounted.h"
#include "engine/input/KeyDispatch.h"
#include "engine/input/TouchTrail.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Reach.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerBackpack.h"
#include "src/core/LivesManager.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/boardgames/LayerDreamDashLevels.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/hub/GameApp.h"
#include "src/passes/LayerAdventurePass.h"
#include "tests/cardgame/ScreenTapSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

class DimFixture : public testing_support::ScreenTapTest
{
};

class ScreenDimTest : public DimFixture, public ::testing::WithParamInterface<int>
{
};

constexpr int kScreens = 3;

TEST_P(ScreenDimTest, ATapBesideThePanelReachesNoMapControlAndTheCloseButtonWorks)
{
    struct Case
    {
        const char* screen;
        /// Opens it as a player does, from a busy map; returns the screen's layer.
        std::function<eng::Node*(SceneMain*)> open;
        /// The screen's close button.
        std::function<eng::Node*(eng::Node*)> close;
    };
    const Case cases[] = {
        {"the level-start popup (its own layout's dim)",
         [this](SceneMain* map)
         {
             touchTap(map->playButton());
             stepSeconds(1);
             return map->childByName(getTableString(1452));
         },
         [](eng::Node* screen) -> eng::Node* { return dynamic_cast<LayerPlayLevel*>(screen)->closeButton(); }},
        {"the backpack (the centred popup's dim)",
         [this](SceneMain* map)
         {
             const auto before = childrenOf(map);
             eng::Stage::instance().keys().injectPress(SceneMain::kBackpackKeyCode);
             stepSeconds(1);
             return addedSince(map, before, "LayerBackpack");
         },
         [](eng::Node* screen) -> eng::Node* { return dynamic_cast<LayerBackpack*>(screen)->closeButton(); }},
        {"the jolly santa screen", // by a player past its guide
         [this](SceneMain* map)
         {
             LayerJollySantaEvent::setGuideStep(10);
             return tapIcon(map, "NodeJollySantaIcon", "LayerJollySantaEvent");
         },
         [](eng::Node* screen) -> eng::Node* { return dynamic_cast<LayerJollySantaEvent*>(screen)->button(0); }},
    };
    // One screen a run: each opens on a fresh store.
    static_assert(std::size(cases) == kScreens);
    {
        const Case& c = cases[GetParam()];
        SCOPED_TRACE(c.screen);
        SceneMain* map = busyMap();
        eng::Node* screen = c.open(map);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(TutorialGuideLayer::instance == nullptr || !TutorialGuideLayer::instance->isVisibleInTree());
        EXPECT_GE(tapBesideThePanel(map, screen), 5) << "the screen's dim hides the map's icons and buttons";

        stepSeconds(2); // past its opening frames
        eng::Node* close = c.close(screen);
        ASSERT_NE(close, nullptr);
        touchTap(close);
        stepSeconds(1.5);
        const auto left = childrenOf(map);
        EXPECT_EQ(std::find(left.begin(), left.end(), screen), left.end()) << "its close button closes it";
    }
}

const char* const kScreenNames[kScreens] = {"LevelStartPopup", "Backpack", "JollySanta"};
INSTANTIATE_TEST_SUITE_P(OwnDims, ScreenDimTest, ::testing::Range(0, kScreens),
                         [](const ::testing::TestParamInfo<int>& info) { return kScreenNames[info.param]; });

// A popup laid into a screen's own layer (the dream dash round prize over the level map) keeps the
// screen's controls under it from the taps, and its own claim button works.
TEST_F(DimFixture, APopupLaidIntoAScreenKeepsTheScreensControlsFromTheTaps)
{
    eng::KeyValueStore::shared().setBool("bCompleteAllBoards", true); // a round's prize is owed
    SceneMain* map = busyMap();
    auto* levels = dynamic_cast<LayerDreamDashLevels*>(tapIcon(map, "NodeDreamDashIcon", "LayerDreamDashLevels"));
    ASSERT_NE(levels, nullptr);
    const eng::Ptr<eng::Node> keep(levels);
    eng::Node* prize = levels->childByName("DreamDashRoundReward");
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(TutorialGuideLayer::instance == nullptr || !TutorialGuideLayer::instance->isVisibleInTree());
    EXPECT_GE(tapBesideThePanel(map, prize, levels), 3) << "the prize's dim hides the level map's buttons";

    stepSeconds(3); // the prize counts up and its claim button shows
    eng::ui::Button* claim = levels->button(LayerDreamDashLevels::kTagCongratulation);
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->isVisible());
    touchTap(claim);
    stepSeconds(1);
    EXPECT_EQ(levels->childByName("DreamDashRoundReward"), nullptr) << "its claim closes it";
}

// The guide a map icon shows dims the map around the icon: a tap beside it reaches no map control,
// and the icon it points at takes the tap through the hole and opens its screen.
TEST_F(DimFixture, AGuidesHoleLetsTheTapThroughToTheIconItPointsAt)
{
    SceneMain* map = mapWithTheEggSmashIconGuideDue();
    stepSeconds(0.6); // the chain's first run shows the egg smash icon's guide
    TutorialGuideLayer* guide = map->guideLayer();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());

    const eng::TouchTrail play(map->playButton());
    tapAt(eng::ui::tapPoint(map->playButton()));
    stepSeconds(1);
    EXPECT_FALSE(play.reached()) << "the guide's dim keeps the play button from the tap";
    EXPECT_EQ(map->childByName(getTableString(1452)), nullptr);
    ASSERT_TRUE(guide->isVisible());

    eng::Node* button = iconButton(map, "NodeEggSmashIcon");
    ASSERT_NE(button, nullptr);
    touchTap(button); // through the hole the guide leaves over it
    stepFrames(2);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_NE(map->childByName(getTableString(LayerEggSmash::kNameEntry)), nullptr) << "the icon opens its screen";
}

// The level-lose popup over the card table: a tap beside its panel reaches none of the level's
// controls, and its retry button works.
TEST_F(DimFixture, TheLevelLosePopupKeepsTheCardTableFromTheTaps)
{
    SceneGameDirect* scene = runLevel(12);
    LivesManager::setLives(3);
    LevelData::markMoved(12);                         // as the first move writes it
    eng::Notifications::instance().post("show_lose"); // what the card table posts on a lost level
    stepSeconds(1);
    auto* lose = dynamic_cast<LayerLevelLose*>(scene->childByName(LayerLevelLose::kChildName));
    ASSERT_NE(lose, nullptr);
    EXPECT_GE(tapBesideThePanel(scene, lose), 1) << "the popup's dim hides the level's controls";

    ASSERT_NE(lose->retryButton(), nullptr);
    touchTap(lose->retryButton());
    stepSeconds(1);
    EXPECT_EQ(scene->childByName(LayerLevelLose::kChildName), nullptr) << "its retry closes it";
}

} // namespace
