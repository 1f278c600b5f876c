// The second build mode's widgets on the real map layer: the plane production (its first yield of
// 100, the 4-hour timer and the yield of 10, granted once at the tap), the build widget (the
// items it takes and the order, nothing taken when one is gone, one popup open at a time, the
// next parts only once nothing shown can be built), the part list, and the generator's
// cool-down badge.

#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeBuildLevel.h"
#include "src/merge/ItemMergeBuildV2Count.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeBuildV2Building.h"
#include "src/merge/NodeMergeBuildV2Step.h"
#include "src/merge/NodeMergeItem.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/RingProgress.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace
{

/// The entry's build icon, found under its node name.
ItemMergeBuildIcon* buildIconOf(const eng::Node* entry)
{
    return entry->childAs<ItemMergeBuildIcon>(ItemMergeBuildIcon::kNodeName);
}

using testing_support::MergeTest;
using Build = LayerMergeBuildV2;
using Widget = NodeMergeBuildV2Building;
using Store = eng::KeyValueStore;

/// The stored flags with exactly the given (building, flag) pairs set.
void storeFlags(std::initializer_list<std::pair<int, int>> set)
{
    Build::loadFinishedFlags();
    for (auto& list : Build::finished)
        std::fill(list.begin(), list.end(), false);
    for (const auto& [b, i] : set)
        Build::finished[size_t(b)][size_t(i)] = true;
    Build::saveFinishedFlags();
}

/// Every plain part of buildings 0..b-1 built, building b current, plus the extra flags.
void storeReached(int b, std::initializer_list<std::pair<int, int>> extra)
{
    storeFlags(extra);
    for (int k = 0; k < b; ++k)
        for (int j = 0; j < Build::counts[size_t(k)]; ++j)
            Build::finished[size_t(k)][size_t(j)] = true;
    Build::saveFinishedFlags();
    MergeConfig::set(EMergeConfig::BuildV2Current, b);
    MergeConfig::set(EMergeConfig::BuildV2Collected, b);
}

class MergeBuildV2WidgetsTest : public MergeTest
{
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        MergeConfig::seasonForTests = 1;
        Widget::currentShowId = -1;
    }
    /// The merge screen over a board of the given cells, with the map opened from its build icon.
    LayerMergeBuildV2* openMap(std::initializer_list<std::pair<MergeCell, MergeItemData>> cells = {})
    {
        storePlate(cells);
        entry_ = openEntry();
        ItemMergeBuildIcon::refreshReadyItems();
        tapNode(buildIconOf(entry_)->button());
        stepFrames(1);
        LayerMergeBuildV2* map = Build::findIn(entry_);
        EXPECT_NE(map, nullptr);
        return map;
    }
    /// Pans the map so that the node shows in the screen's middle, clear of the panels.
    static void bringToCentre(LayerMergeBuildV2* map, eng::Node* node)
    {
        const eng::Rect box = node->worldBoundingBox();
        map->panBy({640.0f - box.midX(), 360.0f - box.midY()});
    }
    static Widget* plainWidget(int b, int j) { return Build::vvBuildItems.at(size_t(b)).at(size_t(j)).buildWidget; }
    static Widget* upgradeWidget(int b, int u)
    {
        return Build::vvBuildUpgrageItems.at(size_t(b)).at(size_t(u)).buildWidget;
    }
    static ItemMergeBuildLevel* levelWidget(int b, int u)
    {
        return Build::vvBuildUpgrageItems.at(size_t(b)).at(size_t(u)).levelWidget;
    }
    static int planes()
    {
        // Read back from the store, not the cache: what an app ended now would keep.
        MergeConfig::unload();
        return MergeConfig::get(EMergeConfig::PlaneCount);
    }
    int boardCount(MergeItemData item) const
    {
        int n = 0;
        for (int row = 0; row < LayerMergeBoard::kRows; ++row)
            for (int col = 0; col < LayerMergeBoard::kCols; ++col)
                if (NodeMergeItem* cell = entry_->board()->itemAt(col, row);
                    cell != nullptr && !cell->isEmpty() && MergeItemData{cell->type(), cell->level()} == item)
                    ++n;
        return n;
    }

    LayerMergeEntry* entry_ = nullptr;
};

TEST_F(MergeBuildV2WidgetsTest, AnUpgradeYieldsAHundredPlanesThenTenEveryFourHours)
{
    // Building 0: plain "3_4" (flag 1) and its upgrade "3_4a11_4_1_12_2_1" (flag 11) stand.
    storeReached(0, {{0, 1}, {0, 11}});
    LayerMergeBuildV2* map = openMap();
    ItemMergeBuildLevel* level = levelWidget(0, 0);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isVisible());
    EXPECT_EQ(level->countText()->text(), "x100");
    EXPECT_FLOAT_EQ(level->ring()->percent(), 100.0f);
    EXPECT_FALSE(level->timeText()->isVisible());

    bringToCentre(map, level->button());
    const int now = getGameTime();
    tapNode(level->button());
    stepFrames(2);
    // Granted with the timer at the tap, before the flight lands.
    EXPECT_EQ(planes(), 100);
    EXPECT_EQ(MergeConfig::get(Build::timerSlot(0, 0)), now + 14400);
    EXPECT_EQ(level->countText()->text(), "x10");
    EXPECT_FLOAT_EQ(level->ring()->percent(), 0.0f);
    EXPECT_TRUE(level->timeText()->isVisible());
    EXPECT_EQ(level->timeText()->text(), formatTimeShort(14400));
    stepSeconds(1.5);
    EXPECT_EQ(planes(), 100); // the landing only shows them

    // While the timer runs a tap does nothing; halfway the ring is half full.
    eng::Clock::advance(7200);
    stepSeconds(1.1);
    EXPECT_EQ(level->collect(), 0);
    EXPECT_EQ(planes(), 100);
    EXPECT_NEAR(level->ring()->percent(), 50.0f, 0.1f);

    eng::Clock::advance(7200);
    stepSeconds(1.1);
    EXPECT_FLOAT_EQ(level->ring()->percent(), 100.0f);
    EXPECT_FALSE(level->timeText()->isVisible());
    EXPECT_EQ(level->countText()->text(), "x10");
    const int later = getGameTime();
    tapNode(level->button());
    stepSeconds(1.5);
    EXPECT_EQ(planes(), 110);
    EXPECT_EQ(MergeConfig::get(Build::timerSlot(0, 0)), later + 14400);
}

TEST_F(MergeBuildV2WidgetsTest, YieldsByTimer)
{
    struct Case
    {
        int timer, now, planes;
    };
    // timer, now, planes yielded
    constexpr Case cases[] = {{0, 5000, 100}, {-3, 5000, 100}, {5000, 5000, 10}, {4000, 5000, 10}, {5001, 5000, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.timer);
        EXPECT_EQ(ItemMergeBuildLevel::yieldAt(c.timer, c.now), c.planes);
    }
}

TEST_F(MergeBuildV2WidgetsTest, ThePlaneSwitchHidesTheProductionWidgets)
{
    storeReached(0, {{0, 1}, {0, 11}});
    LayerMergeBuildV2* map = openMap();
    ItemMergeBuildLevel* level = levelWidget(0, 0);
    ASSERT_NE(level, nullptr);
    MergeConfig::set(EMergeConfig::PlaneViewHidden, 1);
    eng::Notifications::instance().post(Build::kPlaneShowNotification);
    EXPECT_EQ(level->timeline()->startFrame(), 141);
    stepSeconds(1.1);
    EXPECT_FALSE(level->isVisible());
    MergeConfig::set(EMergeConfig::PlaneViewHidden, 0);
    eng::Notifications::instance().post(Build::kPlaneShowNotification);
    EXPECT_TRUE(level->isVisible());
    (void)map;
}

TEST_F(MergeBuildV2WidgetsTest, GarbageStoredValuesOpenTheMapQuietly)
{
    // A plane switch of neither 0 nor 1 shows the planes, and the switch reaches both states.
    storeReached(0, {{0, 1}, {0, 11}});
    MergeConfig::set(EMergeConfig::PlaneViewHidden, 5);
    LayerMergeBuildV2* map = openMap();
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneViewHidden), 0);
    ASSERT_NE(levelWidget(0, 0), nullptr);
    EXPECT_TRUE(levelWidget(0, 0)->isVisible());
    EXPECT_EQ(map->planeSwitchPicture()->frameName(), "configuration/undersea/button_plane_pink.png");
    touchTap(map->planeSwitchButton());
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneViewHidden), 1);
    stepSeconds(1.1);
    EXPECT_FALSE(levelWidget(0, 0)->isVisible());
    touchTap(map->planeSwitchButton());
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneViewHidden), 0);
    stepSeconds(1.1);
    EXPECT_TRUE(levelWidget(0, 0)->isVisible());
    map->removeFromParent();
    stepFrames(1);

    // A damaged flag string, a building index outside 0..4 (held to the nearest building) and a
    // collected count past it (read as the buildings before it, so no building is skipped): the
    // map opens, ticks and pans.
    struct Case
    {
        const char* flags;
        int building, collected, heldBuilding;
    };
    for (const Case c : {Case{"#*#x*-1*1*99999999999##1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1#", 7, 7, 4},
                         Case{"1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1", -3, -3, 0},
                         Case{"*****", 1, 99, 1}})
    {
        SCOPED_TRACE(c.building);
        Store::shared().setString(Build::kFinishedKey, c.flags);
        MergeConfig::set(EMergeConfig::BuildV2Current, c.building);
        MergeConfig::set(EMergeConfig::BuildV2Collected, c.collected);
        Build::finished.clear();
        map = Build::openOn(entry_);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(Build::index(), c.heldBuilding);
        EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Collected), c.heldBuilding);
        EXPECT_EQ(map->partList()->building(), c.heldBuilding);
        ItemMergeBuildIcon::refreshReadyItems();
        map->panBy({300.0f, -200.0f});
        map->zoomOut();
        touchTap(map->planeQuestButton());
        map->partList()->toggle();
        stepSeconds(3.0);
        EXPECT_EQ(Build::finished.size(), 5u);
        EXPECT_EQ(Build::countBuildableShown(), 0);
        EXPECT_EQ(map->progressText()->text(),
                  std::to_string(Build::getBuiltCount()) + "/" + std::to_string(Build::counts[size_t(c.heldBuilding)]));
        buildIconOf(entry_)->updateView();
        map->removeFromParent();
        for (const char* name : {"LayerBuildPlaneQuest"})
            if (eng::Node* popup = entry_->childByName(name))
                popup->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MergeBuildV2WidgetsTest, AnUpgradeTakesBothRequirementsInOrderBoardFirst)
{
    // Building 1, plain "6_3" (flag 6) built: its upgrade "6_3a14_3_2_12_4_2" (upgrade 2).
    storeReached(1, {{1, 6}});
    Store::shared().setString("merge_storage", "14*3*12*4");
    LayerMergeBuildV2* map = openMap({{{0, 0}, {14, 3}}, {{1, 0}, {12, 4}}, {{2, 0}, {12, 4}}});
    ASSERT_NE(map, nullptr);
    Widget* widget = upgradeWidget(1, 2);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    const std::vector<MergeItemData> order = {{14, 3}, {14, 3}, {12, 4}, {12, 4}};
    EXPECT_EQ(widget->itemsToTake(), order);
    EXPECT_TRUE(widget->buildButton()->isEnabled());
    EXPECT_EQ(widget->countText(0)->text(), "2/2");
    EXPECT_EQ(widget->countText(1)->text(), "3/2");

    tapNode(widget->hammerButton());
    stepSeconds(0.4);
    bringToCentre(map, widget->buildButton());
    tapNode(widget->buildButton());
    stepFrames(1);
    // One (14, 3) from the board, the other from the storage; both (12, 4) from the board.
    EXPECT_EQ(boardCount({14, 3}), 0);
    EXPECT_EQ(boardCount({12, 4}), 0);
    LayerMergeStorage::load();
    EXPECT_EQ(LayerMergeStorage::countItem(14, 3), 0);
    EXPECT_EQ(LayerMergeStorage::countItem(12, 4), 1);
    // The flag and the boss drops were stored with the items.
    Build::finished.clear();
    Build::loadFinishedFlags();
    EXPECT_TRUE(Build::finished[1][size_t(Build::counts[1] + 2)]);
    MergeConfig::unload();
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossDrops), 20);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(Widget::currentShowId, -1);

    // The picture appears, the drops fly (shown only) and the upgrade starts producing.
    stepSeconds(4.0);
    eng::Node* picture = Build::vvBuildUpgrageItems[1][2].node;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.0f);
    MergeConfig::unload();
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossDrops), 20);
    EXPECT_NE(levelWidget(1, 2), nullptr);
}

TEST_F(MergeBuildV2WidgetsTest, ABuildWhoseItemIsGoneTakesNothing)
{
    storeReached(1, {{1, 6}});
    Store::shared().setString("merge_storage", "14*3");
    LayerMergeBuildV2* map = openMap({{{0, 0}, {14, 3}}, {{1, 0}, {12, 4}}, {{2, 0}, {12, 4}}});
    ASSERT_NE(map, nullptr);
    Widget* widget = upgradeWidget(1, 2);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isBuildable());
    // The storage's (14, 3) leaves behind the ready list's back.
    LayerMergeStorage::takeItem(14, 3);
    EXPECT_FALSE(widget->build());
    EXPECT_EQ(boardCount({14, 3}), 1);
    EXPECT_EQ(boardCount({12, 4}), 2);
    Build::finished.clear();
    Build::loadFinishedFlags();
    EXPECT_FALSE(Build::finished[1][size_t(Build::counts[1] + 2)]);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossDrops), 0);
    EXPECT_FALSE(widget->isBuildable());
}

TEST_F(MergeBuildV2WidgetsTest, OpeningOneHammerClosesTheOtherPopup)
{
    // Plain "3_4" (id 1) and "6_2" (id 3) built: the upgrade of "6_2" is upgrade 1, id 1 too.
    storeReached(0, {{0, 1}, {0, 3}});
    openMap();
    Widget* a = plainWidget(0, 0);
    Widget* b = plainWidget(0, 2);
    Widget* upgrade = upgradeWidget(0, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(a->isVisible() && b->isVisible() && upgrade->isVisible());

    a->toggle();
    stepSeconds(0.4);
    EXPECT_TRUE(a->isPopupOpen());
    EXPECT_EQ(a->timeline()->currentFrame(), 120);
    EXPECT_EQ(a->localZ(), 100);

    b->toggle();
    stepSeconds(0.2);
    EXPECT_FALSE(a->isPopupOpen());
    EXPECT_GT(a->timeline()->currentFrame(), 120); // closing
    EXPECT_EQ(a->localZ(), a->id());
    stepSeconds(0.2);
    EXPECT_TRUE(b->isPopupOpen());
    EXPECT_EQ(b->timeline()->currentFrame(), 120);

    // An upgrade sharing a plain part's id is still another popup.
    Widget* plainOne = plainWidget(0, 1);
    ASSERT_EQ(plainOne->id(), upgrade->id());
    upgrade->toggle();
    stepSeconds(0.4);
    EXPECT_TRUE(upgrade->isPopupOpen());
    EXPECT_FALSE(b->isPopupOpen());
    EXPECT_FALSE(plainOne->isPopupOpen());

    // The hammer again closes its own popup.
    upgrade->toggle();
    stepSeconds(0.2);
    EXPECT_EQ(Widget::currentShowId, -1);
    EXPECT_GT(upgrade->timeline()->currentFrame(), 120);

    // A map closed with a popup open: the next map's widget of that id starts closed, with its
    // look, and its first tap opens it.
    b->toggle();
    stepSeconds(0.4);
    ASSERT_TRUE(b->isPopupOpen());
    Build::findIn(entry_)->removeFromParent();
    stepFrames(1);
    tapNode(buildIconOf(entry_)->button());
    stepFrames(1);
    Widget* again = plainWidget(0, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isPopupOpen());
    again->toggle();
    stepSeconds(0.4);
    EXPECT_TRUE(again->isPopupOpen());
    EXPECT_EQ(again->timeline()->currentFrame(), 120);
}

TEST_F(MergeBuildV2WidgetsTest, TheNextPartsOpenOnlyWhenNothingShownCanBeBuilt)
{
    storeReached(0, {});
    openMap({{{0, 0}, {4, 3}}, {{1, 0}, {3, 4}}});
    for (int j = 0; j < 4; ++j)
        EXPECT_TRUE(plainWidget(0, j)->isVisible()) << j;
    EXPECT_FALSE(plainWidget(0, 4)->isVisible());
    EXPECT_EQ(Build::countBuildableShown(), 2);

    ASSERT_TRUE(plainWidget(0, 0)->build());
    stepSeconds(4.0);
    // (3, 4) can still be built: the built part's place is not refilled.
    EXPECT_EQ(Build::countBuildableShown(), 1);
    EXPECT_FALSE(plainWidget(0, 0)->isVisible());
    EXPECT_FALSE(plainWidget(0, 4)->isVisible());

    ASSERT_TRUE(plainWidget(0, 1)->build());
    stepSeconds(4.0);
    // Nothing shown can be built now: the next unbuilt parts show, four at most.
    for (int j = 2; j < 6; ++j)
        EXPECT_TRUE(plainWidget(0, j)->isVisible()) << j;
    EXPECT_FALSE(plainWidget(0, 6)->isVisible());
    EXPECT_TRUE(Build::vvBuildItems[0][0].node->isVisible());
    EXPECT_TRUE(Build::vvBuildItems[0][1].node->isVisible());
    // The upgrade of "3_4" opened with its base.
    EXPECT_TRUE(upgradeWidget(0, 0)->isVisible());
}

TEST_F(MergeBuildV2WidgetsTest, ThePartListTicksBuiltPartsAndOpensTheirItems)
{
    storeReached(1, {{1, 0}, {1, 14}});
    LayerMergeBuildV2* map = openMap();
    NodeMergeBuildV2Step* list = map->partList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rowCount(), 15);
    EXPECT_TRUE(list->row(14)->isVisible());
    EXPECT_FALSE(list->row(15)->isVisible());
    EXPECT_TRUE(list->tick(0)->isVisible());
    EXPECT_FALSE(list->tick(1)->isVisible());
    EXPECT_TRUE(list->tick(14)->isVisible());

    list->toggle();
    stepSeconds(0.4);
    EXPECT_TRUE(list->isExpanded());
    EXPECT_FLOAT_EQ(list->arrow()->rotation(), 180.0f);
    // Row 2 is plain part 2 of building 1, "3_5".
    tapNode(eng::ui::findAs<eng::ui::Button>(list->row(2), getTableString(828)));
    stepFrames(2);
    auto* info = entry_->childAs<LayerMergeItemInfo>(LayerMergeItemInfo::kNodeName);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nameText()->text(), LayerMergeItemInfo::getChainTitle(3) + " lv.5");

    list->toggle();
    stepSeconds(0.4);
    EXPECT_FALSE(list->isExpanded());
    EXPECT_FLOAT_EQ(list->arrow()->rotation(), 0.0f);
}

TEST_F(MergeBuildV2WidgetsTest, ACoolDownBadgeIsHalfFullHalfwayThroughItsWait)
{
    LayerMergeBoard* board = openBoardWith({{{0, 0}, {17, 1}}});
    NodeMergeItem* generator = board->itemAt(0, 0);
    const int now = getGameTime();
    generator->setGeneratorState(false, 0, now + 7200, false, 0, 0);
    board->save();
    ASSERT_NE(generator->birthData(), nullptr);
    ASSERT_EQ(generator->birthData()->coolDown, 14400);
    stepSeconds(1.1);
    auto* badge = dynamic_cast<ItemMergeBuildV2Count*>(generator->badge());
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_NEAR(badge->ring()->percent(), 50.0f, 0.01f);
    EXPECT_EQ(badge->ring()->midpoint(), (eng::Vec2{0.5f, 0.5f}));
}

} // namespace
