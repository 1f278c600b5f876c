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
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

class DimFixture : public testing_support::LevelLoopTest
{
protected:
    /// A level-40 player with every event running, on a 16:9 phone.
    void busyStore()
    {
        const int width = GameApp::designWidthForAspect(178);
        UiTheme::screenSize = width;
        eng::Stage::instance().setDesignSize({float(width), 720.0f});
        const int now = getGameTime();
        for (int t = 0; t < EventScheduler::kTypeCount; ++t)
            EventScheduler::setEventEndTime(EActivitiesType(t), now + 3600);
    }
    SceneMain* busyMap()
    {
        busyStore();
        SceneMain* map = quietMap(40);
        eng::KeyValueStore::shared().setInt("merge_guide", 3);
        eng::KeyValueStore::shared().setInt("monthly_guide", 2);
        LayerAdventurePass::setGuideStep(6);
        return map;
    }
    static std::vector<const eng::Node*> childrenOf(const eng::Node* node)
    {
        std::vector<const eng::Node*> out;
        for (const auto& child : node->children())
            out.push_back(child.get());
        return out;
    }
    static eng::Node* addedSince(SceneMain* map, const std::vector<const eng::Node*>& before, std::string_view type)
    {
        for (const auto& child : map->children())
            if (std::find(before.begin(), before.end(), child.get()) == before.end() && child->typeName() == type)
                return child.get();
        return nullptr;
    }
    static eng::Node* iconButton(SceneMain* map, const char* icon)
    {
        eng::Node* node = map->leftPanel()->childByName(icon);
        if (node == nullptr)
            node = map->rightPanel()->childByName(icon);
        return node ? node->seekByName("Button") : nullptr;
    }
    /// A player's tap on the map's event icon; the screen of `type` it opened.
    eng::Node* tapIcon(SceneMain* map, const char* icon, std::string_view type)
    {
        eng::Node* button = iconButton(map, icon);
        EXPECT_NE(button, nullptr) << icon;
        if (button == nullptr)
            return nullptr;
        const auto before = childrenOf(map);
        touchTap(button);
        stepSeconds(1.5);
        return addedSince(map, before, type);
    }
    /// Every control under `below` (the running scene `map`, or the screen a popup is laid into)
    /// that the popup's dim hides where the popup has no button of its own gets nothing from a tap
    /// at its spot: the dim takes it, and nothing opens on the scene. The number of spots tried.
    int tapBesideThePanel(eng::Node* map, eng::Node* popup, eng::Node* below = nullptr)
    {
        if (below == nullptr)
            below = map;
        eng::Stage::instance().updateLayout();
        std::vector<const eng::Node*> controls;
        for (const eng::Node* w : eng::ui::touchableWidgets(below))
            if (!eng::isWithin(w, popup))
                controls.push_back(w);
        std::vector<eng::Vec2> spots;
        for (const eng::Node* w : controls)
            spots.push_back(eng::ui::tapPoint(w));
        const std::vector<bool> hidden = eng::ui::hiddenByCovers(map, controls, spots);
        // Its buttons; a panel it lays over the whole screen is no control of its own there.
        std::vector<const eng::Node*> own;
        for (const eng::Node* w : eng::ui::touchableWidgets(popup))
            if (dynamic_cast<const eng::ui::Button*>(w))
                own.push_back(w);
        // Held, so that a tap that did get through and closed something leaves them to check.
        const eng::Ptr<eng::Node> keepMap(map), keepBelow(below), keepPopup(popup);
        eng::Node* parent = popup->parent();
        const auto before = childrenOf(map);
        int tried = 0;
        for (size_t i = 0; i < controls.size(); ++i)
        {
            const bool onOwnControl = std::any_of(
                own.begin(), own.end(), [&](const eng::Node* w) { return w->worldBoundingBox().contains(spots[i]); });
            if (!hidden[i] || onOwnControl)
                continue;
            ++tried;
            const eng::Node* taker = nullptr;
            EXPECT_FALSE(eng::ui::touchReaches(controls[i], taker)) << eng::pathOf(map, controls[i]);
            EXPECT_TRUE(taker != nullptr && eng::isWithin(taker, popup))
                << eng::pathOf(map, controls[i]) << " is taken by "
                << (taker ? eng::pathOf(map, taker) : std::string("nothing"));
            const eng::TouchTrail trail(const_cast<eng::Node*>(controls[i]));
            tapAt(spots[i]);
            EXPECT_FALSE(trail.reached()) << eng::pathOf(map, controls[i]);
        }
        stepSeconds(1);
        EXPECT_EQ(eng::Stage::instance().runningScene(), map);
        EXPECT_EQ(childrenOf(map), before) << "a tap beside the panel opened something on the scene";
        EXPECT_EQ(popup->parent(), parent) << "the popup stays open";
        return tried;
    }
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
    EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() + 100000);
    eng::KeyValueStore::shared().setInt("merge_guide", 3);
    eng::KeyValueStore::shared().setInt("monthly_guide", 2);
    eng::KeyValueStore::shared().setInt("te_guide", 3);
    SceneMain* map = runMap(30, EnterLevelFromType::LevelLeft);
    markStartPopupsSeen();
    LayerEggSmash::setGuideStep(0);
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
