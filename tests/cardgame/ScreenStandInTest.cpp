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
#include "tests/cardgame/ScreenTapSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

class ScreenStandInTest : public testing_support::ScreenTapTest, public ::testing::WithParamInterface<int>
{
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
        EXPECT_GE(tapBesideThePanel(map, screen), 10) << "the screen hides the map's icons and buttons";
        ASSERT_EQ(screen->parent(), map) << "the screen stays open";

        c.ownControl(map, screen);
    }
}

const char* const kScreenNames[kScreens] = {"AdventurePass", "MonopolyBoard", "DreamDashLevelMap", "DreamDashBoard"};
INSTANTIATE_TEST_SUITE_P(FullScreenEventScreens, ScreenStandInTest, ::testing::Range(0, kScreens),
                         [](const ::testing::TestParamInfo<int>& info) { return kScreenNames[info.param]; });

} // namespace
