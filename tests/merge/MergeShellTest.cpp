// The merge event's shell on the real map and level scenes: the map icon with its countdown,
// its guide and its tap that opens the merge screen, the screen's close, and the level-won
// tickets panel that credits a level's tickets once however often the panel is built.

#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/hub/SceneMain.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeMapIcon.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/NodeMergeDrawing.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using testing_support::LevelLoopTest;
using Store = eng::KeyValueStore;

class MergeShellTest : public LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // Nothing else of the start chain comes first.
        Store::shared().setInt("WelcomePack", 2);
        Store::shared().setInt("level_quest", 1);
        NodeMergeItem::unloadBubbles();
        NodeMergeTicket::count = 0;
        NodeMergeTicket::credited = false;
    }
    void TearDown() override
    {
        NodeMergeTicket::count = 0;
        NodeMergeTicket::credited = false;
        LevelLoopTest::TearDown();
    }
    static LayerMergeEntry* entryOf(SceneMain* map) { return map->childAs<LayerMergeEntry>(LayerMergeEntry::kName); }
};

TEST_F(MergeShellTest, TheMapIconPointsItsGuideAndOpensTheMergeScreen)
{
    SceneMain* map = runMap(30, EnterLevelFromType::Launch);
    stepSeconds(1);
    ItemMergeMapIcon* icon = map->mergeIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->position().y, 75.0f);
    // The merge icon's guide is the first of the icon guides.
    EXPECT_EQ(Store::shared().getInt("merge_guide", 0), 1);
    ASSERT_NE(map->guideLayer(), nullptr);
    EXPECT_TRUE(map->guideLayer()->isVisible());
    map->guideLayer()->setVisible(false);

    tap("MapRoot/panel_44/ItemMergeMapIcon/MergeIconRoot/" + getTableString(10));
    stepSeconds(0.2);
    LayerMergeEntry* entry = entryOf(map);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->board(), nullptr);
    EXPECT_EQ(LayerMergeBoard::instance, entry->board());
    EXPECT_EQ(Store::shared().getInt("merge_guide", 0), 2); // the help's step
    EXPECT_EQ(Store::shared().getInt("merge_showtime", 0), getGameTime());
    // A second tap opens no second screen.
    icon->openEntry();
    int screens = 0;
    for (const auto& child : map->children())
        screens += child->name() == LayerMergeEntry::kName ? 1 : 0;
    EXPECT_EQ(screens, 1);

    int checks = 0;
    eng::Notifications::instance().addObserver(map, SceneMain::kCheckShowLayerNotification, [&checks] { ++checks; });
    entry->close();
    stepSeconds(0.5);
    EXPECT_NE(entryOf(map), nullptr);
    stepSeconds(0.3);
    EXPECT_EQ(entryOf(map), nullptr);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(LayerMergeBoard::instance, nullptr);
}

TEST_F(MergeShellTest, TheIconCountsDaysAboveADayAndTheTimeBelow)
{
    Store::shared().setInt("merge_guide", 3);
    const int now = getGameTime();
    Store::shared().setDouble("merge_endtime", now + 90000.0);
    SceneMain* map = runMap(30, EnterLevelFromType::Launch);
    ItemMergeMapIcon* icon = map->mergeIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->label()->text(), "2 " + LangText::getStringById(438));
    Store::shared().setDouble("merge_endtime", getGameTime() + 86400.0);
    icon->updateView();
    EXPECT_EQ(icon->label()->text(), formatTime(86400));

    // Below level 23 the map has no merge icon.
    EXPECT_EQ(runMap(22, EnterLevelFromType::Launch)->mergeIcon(), nullptr);
}

TEST_F(MergeShellTest, TheLevelWonPanelCreditsTheLevelsTicketsOnce)
{
    Store::shared().setInt("merge_guide", 3);
    LevelData::setLevel(30);
    ASSERT_GT(LayerMergeEntry::getSecondsLeft(), 0);
    ItemMergeChest::addTickets(13);
    const int chests = ItemMergeChest::count(0);
    SceneGameDirect* scene = runLevel(30);
    NodeMergeTicket::count = 3;
    LayerLevelWin* screen = LayerLevelWin::create();
    ASSERT_NE(screen, nullptr);
    scene->screen()->addChild(screen, 3, getTableString(LayerLevelWin::kChildNameEntry));
    screen->showEventGains(1);
    screen->showEventGains(1); // the rows are built again: the tickets are not
    EXPECT_EQ(ItemMergeChest::getTickets(), 16);

    auto* panel = screen->childAs<NodeMergeDrawing>(getTableString(NodeMergeDrawing::kNameEntry));
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(panel->percentBefore(), 13.0f / 15.0f * 100.0f, 0.01f);
    EXPECT_NEAR(panel->percentAfter(), 1.0f / 15.0f * 100.0f, 0.01f);
    EXPECT_EQ(panel->progressLabel()->text(), "13/15");
    EXPECT_EQ(panel->badgeLabel()->text(), std::to_string(chests));
    // The bar runs to the end, starts again and ends at 1/15; the badge gains the chest.
    stepSeconds(0.7833 + 0.08);
    EXPECT_GT(panel->bar()->percent(), 90.0f);
    stepSeconds(0.2);
    EXPECT_NEAR(panel->bar()->percent(), panel->percentAfter(), 0.01f);
    EXPECT_EQ(panel->progressLabel()->text(), "1/15");
    EXPECT_EQ(panel->badgeLabel()->text(), std::to_string(chests + 1));
    EXPECT_FLOAT_EQ(panel->marker()->positionX(), panel->percentAfter() / 100.0f * NodeMergeDrawing::kMarkerTravel);
}

} // namespace
