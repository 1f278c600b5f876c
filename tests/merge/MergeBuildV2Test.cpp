// The second build mode: its task list from the stored flags, the flags' stored form, the chain
// counts it unlocks, and the map layer: its scales on a 1280 x 720 screen, the pan held inside
// the map, the reward popup opened once, the step to the next building (the chest popup first for
// buildings 0 and 1, the camera and the clouds for the others), the plane flight and the switch.

#include "src/core/CoinBalance.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/merge/ItemMergeBuildIcon.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeAdReward.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildReward.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeOverview.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeBuildV2Building.h"
#include "src/merge/NodeMergeBuildV2Step.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <set>
#include <string>

namespace
{

/// The entry's build icon, found under its node name.
ItemMergeBuildIcon* buildIconOf(const eng::Node* entry)
{
    return entry->childAs<ItemMergeBuildIcon>(ItemMergeBuildIcon::kNodeName);
}

using testing_support::MergeTest;
using Build = LayerMergeBuildV2;
using Store = eng::KeyValueStore;
using Task = MergeBuildTask;

/// The stored flags with the given flags set, every list as long as its table list.
void storeFlags(std::initializer_list<std::pair<int, int>> set)
{
    // Loading first gives each list its table length, without which the indexes below could lie
    // outside it. The loaded values are then cleared, so a call replaces all earlier flags instead
    // of adding to them.
    Build::loadFinishedFlags();
    for (auto& list : Build::finished)
        std::fill(list.begin(), list.end(), false);
    for (const auto& [b, i] : set)
        Build::finished[size_t(b)][size_t(i)] = true;
    Build::saveFinishedFlags();
}

/// All plain parts of building b built.
void storeBuildingComplete(int b)
{
    // Clears the flags of all buildings first. The loop stops at the plain parts, so the
    // building's upgrades stay open, which doesn't keep it from being complete.
    storeFlags({});
    for (int j = 0; j < Build::counts[size_t(b)]; ++j)
        Build::finished[size_t(b)][size_t(j)] = true;
    Build::saveFinishedFlags();
}

// A task is a list of {type, level, count, building}. A plain part has a single entry; an upgrade
// starts with its built base, followed by the items it uses up.
Task plain(int type, int level, int b)
{
    return {{type, level, 1, b}};
}

class MergeBuildV2Test : public MergeTest
{
protected:
    void SetUp() override
    {
        // Season 1 is what selects this build mode: the merge screen's build icon then opens the
        // map.
        MergeTest::SetUp();
        MergeConfig::seasonForTests = 1;
    }
    void TearDown() override
    {
        // The stage is shared by all tests, so a size set by useScreen() would otherwise stay for
        // the tests that follow.
        eng::Stage::instance().setDesignSize(designBefore_);
        MergeTest::TearDown();
    }
    // Set the size before openMap(), as the cases do, because the map's first scale and position
    // are worked out from the screen.
    void useScreen(eng::Size size) { eng::Stage::instance().setDesignSize(size); }
    /// The merge screen with the map opened from its build icon.
    LayerMergeBuildV2* openMap()
    {
        // Also sets entry_, which rewardPopup() and several cases read, so it has to run before
        // them.
        entry_ = openEntry();
        tapNode(buildIconOf(entry_)->button());
        stepFrames(1);
        auto* map = Build::findIn(entry_);
        EXPECT_NE(map, nullptr);
        return map;
    }
    LayerMergeBuildReward* rewardPopup() const
    {
        // The popup is a child of the entry, under the name the first build mode uses as well, and
        // so it outlives neither more nor less than the merge screen.
        return entry_->childAs<LayerMergeBuildReward>(getTableString(LayerMergeBuild::kRewardNameEntry));
    }

    // Not owned: the scene holds the entry. It is null until openMap() has run.
    LayerMergeEntry* entry_ = nullptr;
    // Read while the fixture is being built, before a test can change the size.
    eng::Size designBefore_ = eng::Stage::instance().designSize();
};

TEST_F(MergeBuildV2Test, TheTaskListOpensFourPlainPartsAndTheUpgradesOfBuiltBases)
{
    // At most four plain parts are open at a time, in table order.
    EXPECT_EQ(Build::readTaskItemData(),
              (std::vector<Task>{plain(4, 3, 0), plain(3, 4, 0), plain(1, 4, 0), plain(6, 2, 0)}));

    storeFlags({{0, 1}}); // "3_4"
    // Part 1 is built, so the fifth part, 4/4, moves into the free place. The upgrade of 3/4 joins
    // behind the plain parts and asks for one 11/4 and one 12/2.
    EXPECT_EQ(Build::readTaskItemData(),
              (std::vector<Task>{plain(4, 3, 0), plain(1, 4, 0), plain(6, 2, 0), plain(4, 4, 0),
                                 Task{{3, 4, 1, 0}, {11, 4, 1, 0}, {12, 2, 1, 0}}}));

    // A done upgrade leaves the list; an upgrade of a finished building stays open later on.
    storeFlags({{0, 1}, {0, 11}});
    EXPECT_EQ(Build::readTaskItemData().size(), 4u);
    storeFlags({{0, 1}});
    MergeConfig::set(EMergeConfig::BuildV2Current, 1);
    const std::vector<Task> later = Build::readTaskItemData();
    // Four plain parts of building 1 and the one upgrade left in building 0. Each task carries its
    // own building number, as one list can mix them.
    ASSERT_EQ(later.size(), 5u);
    EXPECT_EQ(later[0], plain(1, 5, 1));
    EXPECT_EQ(later[4], (Task{{3, 4, 1, 0}, {11, 4, 1, 0}, {12, 2, 1, 0}}));
}

TEST_F(MergeBuildV2Test, BuildingThreeCountsItsPlainPartsAmongTheUpgrades)
{
    MergeConfig::set(EMergeConfig::BuildV2Current, 3);
    std::vector<std::pair<int, int>> set;
    // Sets flags 0 to 18, which leaves two of the 21 plain parts open.
    for (int j = 0; j < 19; ++j)
        set.push_back({3, j});
    Build::loadFinishedFlags();
    for (const auto& [b, i] : set)
        Build::finished[size_t(b)][size_t(i)] = true;
    Build::saveFinishedFlags();
    // "5_10" is plain part 19 and "2_6" plain part 20; "15_12" (16) stands, so its upgrade opens.
    std::vector<Task> tasks = Build::readTaskItemData();
    ASSERT_GE(tasks.size(), 2u);
    EXPECT_EQ(tasks[0], plain(5, 10, 3));
    EXPECT_EQ(tasks[1], plain(2, 6, 3));
    // This upgrade has counts above one: it needs two 14/2 and two 16/6 for the base 15/12.
    const Task top{{15, 12, 1, 3}, {14, 2, 2, 3}, {16, 6, 2, 3}};
    EXPECT_NE(std::find(tasks.begin(), tasks.end(), top), tasks.end());
    // Progress is counted in plain parts, 19 of 21, although the building's flag list is longer.
    EXPECT_EQ(Build::getBuiltCount(), 19);
    EXPECT_EQ(Build::getRequiredCount(), 21);

    // Flag 21 + 9 = 30 is the last of the ten upgrades, behind the 21 plain parts. Setting it
    // takes the task off the list.
    Build::markFinished(3, 21 + 9);
    tasks = Build::readTaskItemData();
    EXPECT_EQ(std::find(tasks.begin(), tasks.end(), top), tasks.end());
    EXPECT_EQ(Build::upgradeCount(3), 10);
}

TEST_F(MergeBuildV2Test, FlagsAreStoredAsStarListsJoinedByHashes)
{
    Build::finished = {{true, false, false}, {false, true, false}};
    Build::saveFinishedFlags();
    // Saving writes the lists as they are in memory, without filling them up to the table lengths;
    // here two lists of three stay that short.
    EXPECT_EQ(Store::shared().getString(Build::kFinishedKey), "1*0*0#0*1*0");

    // A stored text that is too short is completed on loading: the missing fields read as 0 and
    // the missing lists are added. Just the leading 1 counts as set.
    Store::shared().setString(Build::kFinishedKey, "1*0*");
    Build::loadFinishedFlags();
    ASSERT_EQ(Build::finished.size(), 5u);
    EXPECT_EQ(Build::finished[0].size(), 16u);
    EXPECT_TRUE(Build::finished[0][0]);
    EXPECT_EQ(std::count(Build::finished[0].begin(), Build::finished[0].end(), true), 1);

    // Garbage fields read as 0; longer lists keep their extra flags in memory.
    Store::shared().setString(Build::kFinishedKey, "x*1*2#" + std::string(40, '1'));
    Build::loadFinishedFlags();
    EXPECT_FALSE(Build::finished[0][0]);
    EXPECT_TRUE(Build::finished[0][1]);
    // A field sets its flag when it is 1; another number such as 2 doesn't.
    EXPECT_FALSE(Build::finished[0][2]);
    EXPECT_GE(Build::finished[1].size(), 22u);

    Build::reset();
    // The default of -1 shows that the key was really written with 0 and isn't simply absent.
    EXPECT_EQ(Store::shared().getInt("merge_build_index", -1), 0);
    Build::loadFinishedFlags();
    std::vector<size_t> sizes;
    for (const auto& list : Build::finished)
    {
        sizes.push_back(list.size());
        EXPECT_EQ(std::count(list.begin(), list.end(), true), 0);
    }
    // Each size is the number of plain parts plus upgrades. Building 0 has 11 + 5 = 16 and
    // building 3 has 21 + 10 = 31.
    EXPECT_EQ(sizes, (std::vector<size_t>{16, 22, 25, 31, 20}));
}

TEST_F(MergeBuildV2Test, UnlockedChainsFollowTheBuildingInSeasonOne)
{
    const int expected[] = {15, 10, 12, 15, 15};
    for (int b = 0; b < 5; ++b)
    {
        MergeConfig::set(EMergeConfig::BuildV2Current, b);
        EXPECT_EQ(Build::getUnlockedChainCount(), expected[b]) << b;
        // In season 1 the first mode's function gives this mode's numbers, so its callers needn't
        // know which mode is active.
        EXPECT_EQ(LayerMergeBuild::getUnlockedChainCount(), expected[b]) << b;
    }
    MergeConfig::seasonForTests = 0;
    // Outside season 1 the stored building of this mode no longer counts: with building 4 still
    // set the answer is 8, not 15.
    EXPECT_EQ(LayerMergeBuild::getUnlockedChainCount(), 8);
    // An index past the last building: nothing built of 20.
    MergeConfig::set(EMergeConfig::BuildV2Current, 7);
    EXPECT_EQ(Build::getBuiltCount(), 0);
    EXPECT_EQ(Build::getRequiredCount(), 20);
}

TEST_F(MergeBuildV2Test, TheBuildIconNamesTheTasksThatHeldItemsServe)
{
    storeFlags({{0, 1}}); // "3_4" stands, so its upgrade needs one (11, 4) and one (12, 2)
    // Two items for one plain part, both items of the open upgrade, and a 9/9 that no open task
    // asks for.
    storePlate({{{0, 0}, {4, 3}}, {{1, 0}, {4, 3}}, {{2, 0}, {11, 4}}, {{3, 0}, {12, 2}}, {{4, 0}, {9, 9}}});
    LayerMergeEntry* entry = openEntry();
    stepFrames(1);
    // Every held item is listed in the second season, duplicates included.
    EXPECT_EQ(ItemMergeBuildIcon::getReadyCount(4, 3), 2);
    EXPECT_EQ(ItemMergeBuildIcon::getReadyCount(9, 9), 1);
    // These are sets, so the two 4/3 appear once, and 9/9 is missing because being held isn't
    // enough to be here.
    EXPECT_EQ(ItemMergeBuildIcon::canBuildItems, (std::set<MergeItemData>{{4, 3}}));
    EXPECT_EQ(ItemMergeBuildIcon::canUpgradeItems, (std::set<MergeItemData>{{11, 4}, {12, 2}}));
    // A plain task is named after its item. An upgrade's name is its base, the letter a, then
    // type, level and count of each item: 3/4 with one 11/4 and one 12/2 becomes
    // 3_4a11_4_1_12_2_1.
    EXPECT_EQ(ItemMergeBuildIcon::finishItemNames,
              (std::set<std::string>{"/icon1/4_3.png", "/icon1/3_4a11_4_1_12_2_1.png"}));
    EXPECT_EQ(ItemMergeBuildIcon::updateIndex, 0);
    EXPECT_EQ(buildIconOf(entry)->progressText()->text(), "1/11");

    // One of the two (4, 3) goes: the task still has its item.
    ItemMergeBuildIcon::removeReadyItem(4, 3);
    EXPECT_TRUE(ItemMergeBuildIcon::finishItemNames.contains("/icon1/4_3.png"));
    // An upgrade needs all its items. With 11/4 gone its name is dropped although 12/2 is still
    // held, and updateIndex goes from 0 to -1.
    ItemMergeBuildIcon::removeReadyItem(11, 4);
    EXPECT_EQ(ItemMergeBuildIcon::finishItemNames, (std::set<std::string>{"/icon1/4_3.png"}));
    EXPECT_EQ(ItemMergeBuildIcon::updateIndex, -1);
}

TEST_F(MergeBuildV2Test, ScalesOfAWideScreen)
{
    const eng::Size screen{1280, 720};
    const float least = Build::minScaleFor(screen);
    EXPECT_NEAR(least, 0.4147f, 1e-4);
    EXPECT_NEAR(Build::initialScaleFor(screen), 0.9329f, 1e-4);
    // The marker runs from 50 at the least scale to 142 at the greatest, and the first scale puts
    // it midway at 96. The scale 0.9329 isn't midway between 0.4147 and 1.7344, so the marker's
    // place is no single straight line over the scale.
    EXPECT_NEAR(Build::zoomMarkerX(Build::initialScaleFor(screen), least), 96.0f, 1e-3);
    EXPECT_NEAR(Build::zoomMarkerX(least, least), 50.0f, 1e-3);

    useScreen(screen);
    LayerMergeBuildV2* map = openMap();
    EXPECT_NEAR(map->scale(), 0.9329f, 1e-4);
    map->zoomIn();
    EXPECT_NEAR(map->scale(), 1.3341f, 1e-4);
    // The first press adds about 0.4, and five such steps would pass 2.9. The scale stops at
    // 1.7344 however often the button is pressed.
    for (int i = 0; i < 4; ++i)
        map->zoomIn();
    EXPECT_NEAR(map->scale(), 1.7344f, 1e-4);
    EXPECT_NEAR(map->zoomMarker()->positionX(), 142.0f, 1e-3);
    // More presses than the way down takes, so the lower limit is tested too. The scale is carried
    // by the map's holder, not by the map node.
    for (int i = 0; i < 6; ++i)
        map->zoomOut();
    EXPECT_NEAR(map->scale(), least, 1e-4);
    EXPECT_NEAR(map->mapHolder()->scaleX(), least, 1e-4);
}

TEST_F(MergeBuildV2Test, DraggingStopsAtTheMapsEdgeAndZoomingOutPullsTheMapBack)
{
    useScreen({1280, 720});
    LayerMergeBuildV2* map = openMap();
    // Far to the right: the map's left edge meets the screen's left edge.
    map->panBy({100000.0f, 0.0f});
    const float s = map->scale();
    // The map is wider than the screen by width x s - 1280 screen pixels, and half of that may be
    // moved to either side. The map node lies inside the scaled holder, so the distance is divided
    // by s.
    const float dx = (Build::kMapWidth * s - 1280.0f) / 2.0f / s;
    EXPECT_NEAR(map->map()->positionX(), dx, 1e-2);
    map->panBy({0.0f, -100000.0f});
    EXPECT_NEAR(map->map()->positionY(), -(Build::kMapHeight * s - 720.0f) / 2.0f / s, 1e-2);

    // A real drag on the map moves it by the delta over the scale.
    map->centreOnBuilding(2);
    const eng::Vec2 before = map->map()->position();
    drag({640, 360}, {540, 360});
    // 100 pixels on the screen are 100 / 0.9329, about 107 units, inside the scaled holder. The
    // map follows the finger at any scale.
    EXPECT_NEAR(map->map()->positionX(), before.x - 100.0f / s, 1e-2);

    // Zooming out shrinks the room to move, so a position allowed before can lie outside the new
    // limits and has to be held again.
    for (int i = 0; i < 4; ++i)
        map->zoomOut();
    map->panBy({100000.0f, 100000.0f});
    const float least = map->scale();
    EXPECT_NEAR(map->map()->positionY(), 0.0f, 1e-2); // the map's height fills the screen exactly
    EXPECT_NEAR(map->map()->positionX(), (Build::kMapWidth * least - 1280.0f) / 2.0f / least, 1e-2);
}

TEST_F(MergeBuildV2Test, TheOverviewsCardCentresTheMapOnItsBuilding)
{
    useScreen({1280, 720});
    LayerMergeBuildV2* map = openMap();
    // Moving the map by the negative of the building's position brings that building to the
    // centre. The clamp comes after, so a building near the edge may end up off centre.
    EXPECT_EQ(map->map()->position(),
              Build::clampPosition(-map->buildingNode(0)->position(), map->scale(), {1280, 720}));
    touchTap(eng::ui::findAs<eng::ui::Button>(
        eng::ui::findChild(map->root(), getTableString(41))->childByName(getTableString(47)), getTableString(6549)));
    auto* overview = entry_->childAs<LayerMergeOverview>(LayerMergeOverview::kNodeName);
    ASSERT_NE(overview, nullptr);
    // The card has to be inside the visible part of the strip before a tap can reach it.
    ASSERT_TRUE(scrollIntoView(overview->cardButton(3)));
    touchTap(overview->cardButton(3));
    EXPECT_EQ(LayerMergeBuild::selectIndex, 3);
    // Checked without stepping time: the map jumps at the tap and doesn't glide there.
    EXPECT_EQ(map->map()->position(),
              Build::clampPosition(-map->buildingNode(3)->position(), map->scale(), {1280, 720}));
}

TEST_F(MergeBuildV2Test, ACompleteBuildingOpensOneRewardPopup)
{
    MergeConfig::set(EMergeConfig::BuildV2Current, 2);
    // Collected is the number of buildings whose reward was claimed. Equal to the current index,
    // it means that building 2 is still to be paid.
    MergeConfig::set(EMergeConfig::BuildV2Collected, 2);
    storeBuildingComplete(2);
    LayerMergeBuildV2* map = openMap();
    EXPECT_TRUE(map->completedMark()->isVisible());
    // The completed mark is there with the first view, while the popup waits for a short delay.
    EXPECT_EQ(rewardPopup(), nullptr);
    stepSeconds(0.4f);
    LayerMergeBuildReward* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(LayerMergeBuildReward::bShow);
    EXPECT_EQ(LayerMergeBuildReward::rewardCoins, 500000);

    // A plane flight lands and refreshes the view: no second popup, also once the first goes.
    map->flyPlanes({100, 100}, 10);
    stepSeconds(1.5f);
    // Removed without a claim, so building 2 still counts as unpaid. What holds back a second
    // popup is the map remembering that it has opened one, not the stored values.
    popup->removeFromParent();
    map->updateView();
    stepSeconds(0.5f);
    EXPECT_EQ(rewardPopup(), nullptr);
}

TEST_F(MergeBuildV2Test, BuildingTheLastPartOfBuildingTwoOpensItsRewardOnce)
{
    MergeConfig::set(EMergeConfig::BuildV2Current, 2);
    MergeConfig::set(EMergeConfig::BuildV2Collected, 2);
    storeFlags({});
    // Every plain part but 13 is built, so a single build completes the building.
    for (int j = 0; j < 18; ++j)
        Build::finished[2][size_t(j)] = j != 13;
    Build::saveFinishedFlags();
    storePlate({{{0, 0}, {9, 10}}}); // "9_10", plain part 13
    LayerMergeBuildV2* map = openMap();
    // Waits longer than the opening delay, so the null below shows that an incomplete building
    // opens no popup.
    stepSeconds(0.5f);
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_FALSE(map->completedMark()->isVisible());
    // The build table holds pointers to the widgets of the open map, so it can be read this way
    // just while the map exists.
    NodeMergeBuildV2Building* widget = Build::vvBuildItems[2][13].buildWidget;
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    // Of all the widgets one is shown: the part whose item is held. Built parts hide theirs.
    EXPECT_EQ(Build::countBuildableShown(), 1);
    EXPECT_EQ(Build::vvBuildItems[2][16].buildWidget->isVisible(), false); // built

    ASSERT_TRUE(widget->build());
    // The progress changes within build(), before any animation has run.
    EXPECT_EQ(map->progressText()->text(), "18/18");
    stepSeconds(0.4f);
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_TRUE(map->completedMark()->isVisible());
    EXPECT_EQ(LayerMergeBuildReward::rewardCoins, 500000);
    // The boss drops land and the parts refresh: still the one popup.
    stepSeconds(4.0f);
    // The children are counted by name because rewardPopup() returns one node and wouldn't reveal
    // a second.
    int popups = 0;
    for (const auto& child : entry_->children())
        popups += child->name() == getTableString(LayerMergeBuild::kRewardNameEntry) ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

TEST_F(MergeBuildV2Test, ClaimingBuildingOneOpensTheChestPopupFirst)
{
    MergeConfig::set(EMergeConfig::BuildV2Current, 1);
    MergeConfig::set(EMergeConfig::BuildV2Collected, 1);
    storeBuildingComplete(1);
    openMap();
    stepSeconds(0.4f);
    LayerMergeBuildReward* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    // claim() is called once the amount has finished counting, as a player would find the button.
    stepSeconds(2.5f); // the coins count up
    const int coins = CoinBalance::count();
    const int chests = ItemMergeChest::count(3);
    popup->claim();
    // Coins, the collected mark and the chest are written with the claim.
    EXPECT_EQ(CoinBalance::count(), coins + 100000);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Collected), 2);
    EXPECT_EQ(ItemMergeChest::count(3), chests + 1);
    // The shown chest count stays behind the real one until the chest has arrived, so the screen
    // doesn't give away the gain early.
    EXPECT_EQ(ItemMergeChest::shownCount(3), chests);
    // The building doesn't change yet: with a chest popup following, the step waits until that is
    // claimed. What was earned is already stored, so leaving here costs nothing.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Current), 1);
    auto* chest = entry_->childAs<LayerMergeAdReward>(LayerMergeBuildReward::kChestRewardName);
    ASSERT_NE(chest, nullptr);

    chest->claim();
    stepSeconds(0.8f);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Current), 2);
    stepSeconds(3.0f);
    // The shown count catches up after the flight. The real count has the same value as right
    // after the first claim, so the chest popup doesn't grant it again.
    EXPECT_EQ(ItemMergeChest::shownCount(3), chests + 1);
    EXPECT_EQ(ItemMergeChest::count(3), chests + 1);
    EXPECT_FALSE(LayerMergeBuildReward::bShow);
}

TEST_F(MergeBuildV2Test, ClaimingBuildingThreeMovesTheCameraAndLiftsCloudsFourAndFive)
{
    useScreen({1280, 720});
    MergeConfig::set(EMergeConfig::BuildV2Current, 3);
    MergeConfig::set(EMergeConfig::BuildV2Collected, 3);
    storeBuildingComplete(3);
    LayerMergeBuildV2* map = openMap();
    // The clouds over building 4 are still there, as building 3 is the current one.
    EXPECT_TRUE(map->cloud(4)->isVisible());
    EXPECT_TRUE(map->cloud(5)->isVisible());
    stepSeconds(0.4f);
    ASSERT_NE(rewardPopup(), nullptr);
    stepSeconds(2.5f);
    rewardPopup()->claim();
    // No chest popup follows this building, so the current index moves in the claim itself, unlike
    // building 1 where it waits.
    EXPECT_EQ(entry_->childByName(LayerMergeBuildReward::kChestRewardName), nullptr);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Collected), 4);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Current), 4);

    // The move ends after 1.9 s. The remaining 0.1 s is enough to find the camera at rest while
    // the clouds are still playing.
    stepSeconds(2.0f); // 0.7 s wait and 1.2 s move
    const eng::Vec2 target = Build::clampPosition(-map->buildingNode(4)->position(), map->scale(), {1280, 720});
    EXPECT_NEAR(map->map()->positionX(), target.x, 1e-2);
    EXPECT_NEAR(map->map()->positionY(), target.y, 1e-2);
    EXPECT_TRUE(map->cloudTimeline(4)->isPlaying());
    EXPECT_TRUE(map->cloudTimeline(5)->isPlaying());
    // Cloud 3 isn't part of this step, so its timeline has to stay still.
    EXPECT_FALSE(map->cloudTimeline(3)->isPlaying());
    stepSeconds(1.0f);
    // bShow stays set through the camera move and the clouds, not just while the popup is open,
    // and is cleared when the whole step is over.
    EXPECT_FALSE(LayerMergeBuildReward::bShow);
    EXPECT_FALSE(map->cloud(4)->isVisible());
    EXPECT_FALSE(map->cloud(5)->isVisible());
    EXPECT_EQ(map->progressText()->text(), "0/20");
    // The part list follows the map to building 4: its 20 parts, none ticked.
    NodeMergeBuildV2Step* list = map->partList();
    EXPECT_EQ(list->building(), 4);
    EXPECT_EQ(list->rowCount(), 20);
    EXPECT_TRUE(list->row(19)->isVisible());
    // Row 20 exists but is hidden: the list has more row nodes than building 4 has parts, so
    // rowCount() tells how many are in use.
    EXPECT_FALSE(list->row(20)->isVisible());
    EXPECT_FALSE(list->tick(0)->isVisible());
}

TEST_F(MergeBuildV2Test, ANewRunAfterTheLastBuildingOpensTheFirstBuildingsReward)
{
    MergeConfig::set(EMergeConfig::BuildV2Current, 4);
    MergeConfig::set(EMergeConfig::BuildV2Collected, 4);
    storeBuildingComplete(4);
    LayerMergeBuildV2* map = openMap();
    stepSeconds(0.4f);
    ASSERT_NE(rewardPopup(), nullptr);
    stepSeconds(2.5f);
    rewardPopup()->claim();
    // One past the last index: all five buildings have been claimed.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Collected), 5);
    stepSeconds(1.0f);
    // Just the map goes. The merge screen stays, so its icon can open a second map in the same
    // run.
    map->removeFromParent();
    stepFrames(1);

    // The merge event starts again while the app runs: building 0's reward still opens once.
    LayerMergeEntry::reset();
    // The season is set again so that the icon leads to this build mode after the reset.
    MergeConfig::seasonForTests = 1;
    storeBuildingComplete(0);
    tapNode(buildIconOf(entry_)->button());
    stepSeconds(0.5f);
    ASSERT_NE(Build::findIn(entry_), nullptr);
    // Nothing remembered from the first run may hold this popup back, including the note that a
    // reward had been opened.
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_EQ(LayerMergeBuildReward::rewardCoins, 30000);
}

TEST_F(MergeBuildV2Test, AClaimWhoseStepNeverRanOpensTheNextBuildingOnTheNextVisit)
{
    MergeConfig::set(EMergeConfig::BuildV2Current, 2);
    // Collected is one ahead of the current index: building 2 was paid, but the game ended before
    // the step to building 3.
    MergeConfig::set(EMergeConfig::BuildV2Collected, 3);
    storeBuildingComplete(2);
    LayerMergeBuildV2* map = openMap();
    // Opening the map makes up for the missed step. The reward isn't offered again, and the
    // progress starts with the 21 parts of building 3.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BuildV2Current), 3);
    stepSeconds(0.5f);
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_EQ(map->progressText()->text(), "0/21");
}

TEST_F(MergeBuildV2Test, APlaneFlightShowsItsCountOnThePlaneQuestButton)
{
    LayerMergeBuildV2* map = openMap();
    // Read before the flight, so the check doesn't depend on the starting number.
    const int planes = MergeConfig::get(EMergeConfig::PlaneCount);
    map->flyPlanes({200, 200}, 100);
    stepSeconds(1.2f);
    // The flight only shows planes its caller granted.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneCount), planes);
    // The label is added to the button by the flight and is looked up while it is still shown; the
    // text sits one node deeper.
    eng::Node* label = map->planeQuestButton()->childByName(Build::kFlightCountName);
    ASSERT_NE(label, nullptr);
    auto* text =
        eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(label, getTableString(41)), getTableString(254));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "+100");
}

TEST_F(MergeBuildV2Test, ThePlaneSwitchTogglesAndTellsTheWidgets)
{
    LayerMergeBuildV2* map = openMap();
    int posts = 0;
    // This node is just a key for adding and removing the observer. The callback refers to the
    // local counter, so it is removed at the end of the test.
    eng::Ptr<eng::Node> watcher(eng::Node::create());
    eng::Notifications::instance().addObserver(watcher.get(), Build::kPlaneShowNotification, [&posts] { ++posts; });
    EXPECT_EQ(map->planeSwitchPicture()->frameName(), "configuration/undersea/button_plane_pink.png");
    touchTap(map->planeSwitchButton());
    // The stored value says hidden, not shown: 1 goes with the gray picture and 0 with the pink
    // one.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneViewHidden), 1);
    EXPECT_EQ(map->planeSwitchPicture()->frameName(), "configuration/undersea/button_plane_gray.png");
    touchTap(map->planeSwitchButton());
    EXPECT_EQ(MergeConfig::get(EMergeConfig::PlaneViewHidden), 0);
    EXPECT_EQ(map->planeSwitchPicture()->frameName(), "configuration/undersea/button_plane_pink.png");
    // One notification for each tap, in both directions, so the widgets can follow the switch
    // without asking for its state.
    EXPECT_EQ(posts, 2);
    eng::Notifications::instance().removeAllObservers(watcher.get());
}

} // namespace
