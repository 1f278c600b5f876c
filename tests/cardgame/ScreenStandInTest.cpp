// The full-screen event screens that lack their background art, opened from the map as a player
// opens them: a tap on a part of such a screen where it has no control lands on its stand-in
// background and never on the map below it, while the screen's own controls and drags still work.

#include "src/hub/SceneMain.h"

#include "engine/input/TouchDispatch.h"
#include "engine/input/TouchTrail.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "src/boardgames/DreamDashLayer.h"
#include "src/boardgames/LayerDreamDashLevels.h"
#include "src/boardgames/LayerDreamDashSale.h"
#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/hub/GameApp.h"
#include "src/passes/LayerAdventurePass.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ScreenStandInTest : public testing_support::LevelLoopTest, public ::testing::WithParamInterface<int>
{
protected:
    /// A level-40 player with every event running, on a 16:9 phone (the shape the map's places fit).
    SceneMain* busyMap()
    {
        const int width = GameApp::designWidthForAspect(178);
        UiTheme::screenSize = width;
        eng::Stage::instance().setDesignSize({float(width), 720.0f});
        const int now = getGameTime();
        for (int t = 0; t < EventScheduler::kTypeCount; ++t)
            EventScheduler::setEventEndTime(EActivitiesType(t), now + 3600);
        SceneMain* map = quietMap(40);
        // The player has seen the merge icon's, the monthly quest's and the pass's guides.
        eng::KeyValueStore::shared().setInt("merge_guide", 3);
        eng::KeyValueStore::shared().setInt("monthly_guide", 2);
        LayerAdventurePass::setGuideStep(6);
        return map;
    }
    /// The first child of the map of the given type added since `before`, or null.
    static eng::Node* addedSince(SceneMain* map, const std::vector<const eng::Node*>& before, std::string_view type)
    {
        for (const auto& child : map->children())
            if (std::find(before.begin(), before.end(), child.get()) == before.end() && child->typeName() == type)
                return child.get();
        return nullptr;
    }
    static std::vector<const eng::Node*> childrenOf(const eng::Node* node)
    {
        std::vector<const eng::Node*> out;
        for (const auto& child : node->children())
            out.push_back(child.get());
        return out;
    }
    /// A player's tap on the map's event icon; the screen of `type` it opened.
    eng::Node* tapIcon(SceneMain* map, const char* icon, std::string_view type)
    {
        eng::Node* node = map->leftPanel()->childByName(icon);
        if (node == nullptr)
            node = map->rightPanel()->childByName(icon);
        EXPECT_NE(node, nullptr) << icon;
        if (node == nullptr)
            return nullptr;
        const auto before = childrenOf(map);
        touchTap(node->seekByName("Button"));
        stepSeconds(1.5);
        return addedSince(map, before, type);
    }
    /// A player's tap on a control of a screen; the screen of `type` it opened on the map.
    eng::Node* tapToOpen(SceneMain* map, eng::Node* control, std::string_view type)
    {
        const auto before = childrenOf(map);
        touchTap(control);
        stepSeconds(1.5);
        return addedSince(map, before, type);
    }
};

constexpr int kScreens = 4;

TEST_P(ScreenStandInTest, ATapOnAnEmptyPartReachesNoMapControlAndItsOwnControlsWork)
{
    struct Case
    {
        const char* screen;
        /// Opens it as a player does, from a quiet map; returns the screen's layer.
        std::function<eng::Node*(SceneMain*)> open;
        /// Uses one of the screen's own controls or drags by touch; checks what it did.
        std::function<void(SceneMain*, eng::Node*)> ownControl;
    };
    const Case cases[] = {
        {"the adventure pass",
         [this](SceneMain* map) { return tapIcon(map, "NodeAdventurePassIcon", "LayerAdventurePass"); },
         [this](SceneMain*, eng::Node* screen)
         {
             // Its tier list follows a finger dragging it leftwards.
             eng::ui::ScrollPanel* list = nullptr;
             std::function<void(eng::Node*)> seek = [&](eng::Node* n)
             {
                 for (const auto& child : n->children())
                     if (list == nullptr)
                     {
                         list = dynamic_cast<eng::ui::ScrollPanel*>(child.get());
                         if (list == nullptr)
                             seek(child.get());
                     }
             };
             seek(screen);
             ASSERT_NE(list, nullptr);
             eng::Stage::instance().updateLayout();
             const eng::Rect view = list->worldBoundingBox();
             const float before = list->innerPosition().x;
             eng::TouchDispatch& touches = eng::Stage::instance().touches();
             eng::Vec2 at{view.maxX() - 20, view.midY()};
             touches.inject(eng::TouchDispatch::Phase::Began, 0, at);
             stepFrames(1);
             for (int i = 0; i < 10; ++i)
             {
                 at.x -= 20;
                 touches.inject(eng::TouchDispatch::Phase::Moved, 0, at);
                 stepFrames(1);
             }
             touches.inject(eng::TouchDispatch::Phase::Ended, 0, at);
             stepSeconds(1);
             EXPECT_LT(list->innerPosition().x, before - 100);
         }},
        {"the monopoly board",
         [this](SceneMain* map) { return tapIcon(map, "NodeMonopolyIcon", "LayerMonopolyEvent"); },
         [this](SceneMain*, eng::Node* screen)
         {
             // Its dice are thrown: one die is spent and the token walks.
             auto* board = dynamic_cast<LayerMonopolyEvent*>(screen);
             ASSERT_NE(board, nullptr);
             const int dice = LayerMonopolyEvent::getDiceCount();
             ASSERT_GE(dice, 1);
             touchTap(board->button(LayerMonopolyEvent::kTagThrow));
             stepFrames(30);
             EXPECT_EQ(LayerMonopolyEvent::getDiceCount(), dice - 1);
             EXPECT_TRUE(board->isWalking());
         }},
        {"the dream dash level map", // before the board was ever opened
         [this](SceneMain* map) { return tapIcon(map, "NodeDreamDashIcon", "LayerDreamDashLevels"); },
         [this](SceneMain* map, eng::Node* screen)
         {
             // Its play button opens the dice board.
             auto* levels = dynamic_cast<LayerDreamDashLevels*>(screen);
             ASSERT_NE(levels, nullptr);
             EXPECT_NE(tapToOpen(map, levels->button(LayerDreamDashLevels::kTagPlay), "DreamDashLayer"), nullptr);
         }},
        {"the dream dash board",
         [this](SceneMain* map) -> eng::Node*
         {
             // The icon opens the level map, whose play button opens the board; once the board was
             // seen, the icon opens it at once.
             const auto before = childrenOf(map);
             if (auto* levels =
                     dynamic_cast<LayerDreamDashLevels*>(tapIcon(map, "NodeDreamDashIcon", "LayerDreamDashLevels")))
                 return tapToOpen(map, levels->button(LayerDreamDashLevels::kTagPlay), "DreamDashLayer");
             return addedSince(map, before, "DreamDashLayer");
         },
         [this](SceneMain*, eng::Node* screen)
         {
             // Its sale button opens the dice sale over it.
             auto* board = dynamic_cast<DreamDashLayer*>(screen);
             ASSERT_NE(board, nullptr);
             touchTap(board->button(DreamDashLayer::kTagSale));
             stepSeconds(0.5);
             EXPECT_NE(board->childByName(LayerDreamDashSale::kNodeName), nullptr);
         }},
    };
    // One screen a run: each opens on a fresh store, as the table's row says.
    static_assert(std::size(cases) == kScreens);
    {
        const Case& c = cases[GetParam()];
        SCOPED_TRACE(c.screen);
        SceneMain* map = busyMap();
        eng::Node* screen = c.open(map);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(TutorialGuideLayer::instance == nullptr || !TutorialGuideLayer::instance->isVisibleInTree());
        eng::Stage::instance().updateLayout();

        // The spots of the map's controls that the screen hides and where it has none of its own.
        std::vector<const eng::Node*> mapControls;
        for (const eng::Node* w : eng::ui::touchableWidgets(map))
            if (!eng::isWithin(w, screen))
                mapControls.push_back(w);
        std::vector<eng::Vec2> spots;
        for (const eng::Node* w : mapControls)
            spots.push_back(eng::ui::tapPoint(w));
        const std::vector<bool> hidden = eng::ui::hiddenByCovers(map, mapControls, spots);
        const std::vector<const eng::Node*> own = eng::ui::touchableWidgets(screen);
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
        EXPECT_GE(tried, 10) << "the screen hides the map's icons and buttons";
        stepSeconds(1);
        EXPECT_EQ(eng::Stage::instance().runningScene(), map);
        EXPECT_EQ(childrenOf(map), before) << "a tap under the screen opened something on the map";
        ASSERT_EQ(screen->parent(), map) << "the screen stays open";

        c.ownControl(map, screen);
    }
}

const char* const kScreenNames[kScreens] = {"AdventurePass", "MonopolyBoard", "DreamDashLevelMap", "DreamDashBoard"};
INSTANTIATE_TEST_SUITE_P(FullScreenEventScreens, ScreenStandInTest, ::testing::Range(0, kScreens),
                         [](const ::testing::TestParamInfo<int>& info) { return kScreenNames[info.param]; });

} // namespace
