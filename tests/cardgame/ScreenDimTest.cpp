// Popups and event screens that lay their own dim behind their panel, opened from the map as a
// player opens them: a tap beside the panel lands on the dim and never on the map's controls below
// it, while the screen's own buttons still work.

#include "src/hub/SceneMain.h"

#include "engine/input/KeyDispatch.h"
#include "engine/input/TouchTrail.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Reach.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerBackpack.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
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
    /// Every map control the screen's dim hides where the screen has no control of its own gets
    /// nothing from a tap at its spot: the dim takes it. The number of spots tried.
    int tapBesideThePanel(SceneMain* map, eng::Node* screen)
    {
        eng::Stage::instance().updateLayout();
        std::vector<const eng::Node*> mapControls;
        for (const eng::Node* w : eng::ui::touchableWidgets(map))
            if (!eng::isWithin(w, screen))
                mapControls.push_back(w);
        std::vector<eng::Vec2> spots;
        for (const eng::Node* w : mapControls)
            spots.push_back(eng::ui::tapPoint(w));
        const std::vector<bool> hidden = eng::ui::hiddenByCovers(map, mapControls, spots);
        // Its buttons; a panel it lays over the whole screen is no control of its own there.
        std::vector<const eng::Node*> own;
        for (const eng::Node* w : eng::ui::touchableWidgets(screen))
            if (dynamic_cast<const eng::ui::Button*>(w))
                own.push_back(w);
        const auto before = childrenOf(map);
        int tried = 0;
        for (size_t i = 0; i < mapControls.size(); ++i)
        {
            const bool onOwnControl = std::any_of(
                own.begin(), own.end(), [&](const eng::Node* w) { return w->worldBoundingBox().contains(spots[i]); });
            if (!hidden[i] || onOwnControl)
                continue;
            ++tried;
            const eng::Node* taker = nullptr;
            EXPECT_FALSE(eng::ui::touchReaches(mapControls[i], taker)) << eng::pathOf(map, mapControls[i]);
            EXPECT_TRUE(taker != nullptr && eng::isWithin(taker, screen))
                << eng::pathOf(map, mapControls[i]) << " is taken by "
                << (taker ? eng::pathOf(map, taker) : std::string("nothing"));
            const eng::TouchTrail trail(const_cast<eng::Node*>(mapControls[i]));
            tapAt(spots[i]);
            EXPECT_FALSE(trail.reached()) << eng::pathOf(map, mapControls[i]);
        }
        stepSeconds(1);
        EXPECT_EQ(eng::Stage::instance().runningScene(), map);
        EXPECT_EQ(childrenOf(map), before) << "a tap beside the panel opened something on the map";
        EXPECT_EQ(screen->parent(), map) << "the screen stays open";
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

} // namespace
