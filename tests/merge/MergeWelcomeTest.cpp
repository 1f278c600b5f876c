// The merge welcome on the real map's start chain, the help popup and the welcome-back gift.

#include "src/hub/SceneMain.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeChest.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeBuildV2.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeGuide.h"
#include "src/merge/LayerMergeHelp.h"
#include "src/merge/LayerMergeWelcome.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Widget.h"

namespace
{

using testing_support::LevelLoopTest;
using Store = eng::KeyValueStore;

// Each test builds a real map with runMap and reads the outcome from three places: the map's child
// nodes, MergeConfig and the key-value store. SetUp writes the stored flags before any map exists,
// and a test then changes only the values its case is about. Whether such a change comes before or
// after runMap matters, because the map acts on the values while it starts.
class MergeWelcomeTest : public LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        Store::shared().setInt("WelcomePack", 2);
        Store::shared().setInt("level_quest", 1);
        Store::shared().setInt("top_star_num", 0);
        Store::shared().setInt("monthly_guide", 2);
        Store::shared().setDouble("piggy_endtime", 836981600);
        Store::shared().setInt("piggy_buy", 1);
        // With 3 the welcome can appear on a high enough level. With 1 it stays away, and the
        // first visit to the merge screen opens the help instead.
        Store::shared().setInt("merge_guide", 3);
        NodeMergeItem::unloadBubbles();
    }
    void TearDown() override
    {
        // The shown counts are read through the type, not through a layer, so they outlive the map
        // and have to be cleared between tests.
        ItemMergeChest::resetShown();
        LevelLoopTest::TearDown();
    }
    /// The build guide, shown on the build icon as a ready item reaches it, and the player's tap on
    /// its catcher.
    void tapBuildGuide(SceneMain* map, LayerMergeEntry* entry)
    {
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own
        // expectations.
        TutorialGuideLayer* guide = map->guideLayer();
        ASSERT_NE(guide, nullptr);
        eng::Node* icon = entry->seekByName(getTableString(6819));
        ASSERT_NE(icon, nullptr);
        // The guide is given the icon's parent, not the icon, and has to answer 1 before there is
        // a tap to make.
        ASSERT_EQ(guide->tryShowMergeBuildGuide0(icon->parent()), 1);
        stepSeconds(0.5);
        // The tag ties the catcher to this guide step, so the tap cannot be spent on a different
        // guide.
        ASSERT_EQ(guide->tapCatcher()->tag(), 7);
        touchTap(guide->tapCatcher());
        stepFrames(1);
    }
    // Gives null when the map has no welcome, which the tests use both for "not offered" and for
    // "closed".
    static LayerMergeWelcome* welcomeOf(SceneMain* map)
    {
        return map->childAs<LayerMergeWelcome>(getTableString(1445));
    }
};

TEST_F(MergeWelcomeTest, TheWelcomeIsOfferedOnceARunAndOpensTheMergeScreen)
{
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    stepSeconds(1.0);
    LayerMergeWelcome* welcome = welcomeOf(map);
    ASSERT_NE(welcome, nullptr);
    // The flag is already 1 while the welcome is still open and untapped. It does not depend on
    // the player's answer.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::WelcomeShown), 1);
    EXPECT_FALSE(MergeConfig::isMergeEntryOpen());
    // The button is found level by level: welcome, root, two named containers, then the button
    // itself. A renamed node on the way ends in the null check below.
    auto* go = eng::ui::findAs<eng::ui::Button>(
        eng::ui::findChild(eng::ui::findChild(eng::ui::findChild(welcome, "MergeWelcomeRoot"), getTableString(41)),
                           getTableString(7)),
        getTableString(6377));
    ASSERT_NE(go, nullptr);
    touchTap(go);
    stepSeconds(0.5);
    EXPECT_NE(map->childByName(LayerMergeEntry::kName), nullptr);
    EXPECT_EQ(welcomeOf(map), nullptr);

    // A second map under the same conditions, with the flag left at 1 by the first one.
    SceneMain* again = runMap(40, EnterLevelFromType::Launch);
    stepSeconds(1.0);
    EXPECT_EQ(welcomeOf(again), nullptr);
}

TEST_F(MergeWelcomeTest, BelowLevelThirtyTwoOrBeforeTheGuideNoWelcome)
{
    // One condition is broken at a time: first level 40 with the guide at 1, then level 31 with
    // the guide back at 3.
    Store::shared().setInt("merge_guide", 1);
    SceneMain* early = runMap(40, EnterLevelFromType::Launch);
    stepSeconds(1.0);
    EXPECT_EQ(welcomeOf(early), nullptr);
    Store::shared().setInt("merge_guide", 3);
    SceneMain* map = runMap(31, EnterLevelFromType::Launch);
    stepSeconds(1.0);
    EXPECT_EQ(welcomeOf(map), nullptr);
    // A welcome that was held back must not count as shown, or the player would miss it after
    // reaching the level.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::WelcomeShown), 0);
}

TEST_F(MergeWelcomeTest, TheFirstVisitOpensTheHelp)
{
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    Store::shared().setInt("merge_guide", 1);
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    auto* entry = LayerMergeEntry::create();
    map->addChild(entry, 0, LayerMergeEntry::kName); // where the map icon opens it
    stepFrames(2);
    EXPECT_NE(entry->childByName(LayerMergeHelp::kNodeName), nullptr);
    // Opening the screen moves the stored step from 1 to 2, so the help belongs to the first
    // visit.
    EXPECT_EQ(Store::shared().getInt("merge_guide", 0), 2);
}

TEST_F(MergeWelcomeTest, TheWelcomeBackGiftAddsTwoChestsOnce)
{
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    // 172801 seconds is two days (2 * 86400) and one second. It is written before the entry is
    // created, so the entry finds the long absence when it opens.
    MergeConfig::set(EMergeConfig::LastVisit, getGameTime() - 172801);
    auto* entry = LayerMergeEntry::create();
    map->addChild(entry, 0, LayerMergeEntry::kName); // where the map icon opens it
    stepFrames(2);
    ASSERT_NE(entry->childByName(LayerMergeGuide::kNodeName), nullptr);
    const int chests = ItemMergeChest::count(0);
    ASSERT_NE(map->guideLayer(), nullptr);
    stepSeconds(1.0); // the map's intro ends
    touchTap(map->guideLayer()->tapCatcher());
    // The two chests are counted at the tap itself, while the shown count stays at the old number
    // until the animation has run. A repeated notice in between must not add two more.
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    eng::Notifications::instance().post("guide_taped"); // another guide's tap posts the same notice
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
    EXPECT_EQ(ItemMergeChest::shownCount(0), chests);
    stepSeconds(1.8);
    EXPECT_EQ(ItemMergeChest::shownCount(0), chests + 2);
    EXPECT_EQ(entry->childByName(LayerMergeGuide::kNodeName), nullptr);
    EXPECT_EQ(ItemMergeChest::count(0), chests + 2);
}

TEST_F(MergeWelcomeTest, TheBuildGuidesTapOpensTheBuildPage)
{
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    SceneMain* map = runMap(40, EnterLevelFromType::Launch); // the run starts here, at building 0
    // Written after the map has started, so the index of 2 expected below shows that the page
    // follows the stored value and not the building the run began with.
    Store::shared().setInt("merge_build_index", 2);
    auto* entry = LayerMergeEntry::create();
    map->addChild(entry, 0, LayerMergeEntry::kName); // where the map icon opens it
    stepFrames(2);
    tapBuildGuide(map, entry);
    EXPECT_NE(entry->childByName(getTableString(LayerMergeBuild::kNameEntry)), nullptr);
    EXPECT_EQ(LayerMergeBuild::selectIndex, 2);
}

TEST_F(MergeWelcomeTest, InTheSecondSeasonTheBuildGuidesTapOpensTheBuildMap)
{
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    // Set before the entry exists. The same guide and the same tap then lead to the build map, and
    // the page of the other season must be absent.
    MergeConfig::seasonForTests = 1;
    auto* entry = LayerMergeEntry::create();
    map->addChild(entry, 0, LayerMergeEntry::kName); // where the map icon opens it
    stepFrames(2);
    tapBuildGuide(map, entry);
    EXPECT_NE(LayerMergeBuildV2::findIn(entry), nullptr);
    EXPECT_EQ(entry->childByName(getTableString(LayerMergeBuild::kNameEntry)), nullptr);
}

} // namespace
