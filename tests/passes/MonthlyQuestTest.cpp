// The monthly quest: levels counted by the won screen from level 67, the claimed lists as stored,
// the month reset from the map icon, per-tier claims on the quest screen, the VIP overview's
// totals and its tooltip, the guide steps, and damaged stored values.

#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/passes/LayerMonthlyQuest.h"

#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/passes/LayerMonthlyQuestBuyComplete.h"
#include "src/passes/LayerMonthlyQuestRewards.h"
#include "src/passes/NodeMonthlyQuestIcon.h"
#include "src/cardgame/LayerGameScreen.h"
#include "tests/passes/PassScreenTest.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "platform/NativeHandlers.h"

#include <string>

namespace
{

using Quest = LayerMonthlyQuest;

// Runs the quest against a seeded key-value store: each test writes raw counts and list strings,
// opens a map or level scene, steps frames or seconds, then compares widgets, item counts and
// stored values. Quest state lives partly in the store and partly in the static lists collected
// and collectedVip, so both have to be set up before a map is opened. Ten finished levels make one
// tier, thirty tiers make the track, and a tier can be claimed once on the free side and once on
// the VIP side.
class MonthlyQuestTest : public testing_support::PassScreenTest
{
protected:
    void SetUp() override
    {
        PassScreenTest::SetUp();
        // The welcome pack bought and the level quest's and merge icon's guides seen: any would
        // come first in the map's start chain.
        store().setInt("WelcomePack", 2);
        store().setInt("level_quest", 1);
        store().setInt("merge_guide", 3);
        // The merge event runs and its welcome was shown: it would come first in the start chain.
        store().setInt("card_level", 40);
        LayerMergeEntry::getSecondsLeft();
        MergeConfig::set(EMergeConfig::WelcomeShown, 1);
        // The claimed lists are static and outlive a test. Emptied here, they cannot carry one
        // test's claimed tiers into the next.
        Quest::collected.clear();
        Quest::collectedVip.clear();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static int count(int item) { return GameItemStore::getCount(toGameItem(item)); }
    static std::string questName() { return getTableString(Quest::kNodeNameEntry); }

    /// A player who has seen the quest's guide on its icon and its screen: it is not up.
    static void seenQuestGuide() { store().setInt("monthly_guide", 2); }
    // Opens the quest by its popup number and looks it up by name among the map's children. The
    // popup call takes no map, so the one passed in must be the map on show. The result is null
    // when the screen did not open, which callers assert on first.
    Quest* openQuest(SceneMain* map)
    {
        SceneMain::showStartPopup(3);
        stepFrames(1);
        return map->childAs<Quest>(questName());
    }
    // Returns the first direct child of the given type, or null. Grandchildren are not searched,
    // and the parent keeps ownership of the node.
    template <class T> static T* childOfType(eng::Node* parent)
    {
        for (const auto& child : parent->children())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }
};

TEST_F(MonthlyQuestTest, TheWonScreenCountsLevelsFrom67On)
{
    // Level 66 adds nothing, while 67 and 68 add one each, so the count is 2.
    for (int level : {66, 67, 68})
    {
        LevelData::setLevel(level);
        Quest::countMonthlyLevel();
    }
    EXPECT_EQ(store().getInt("monthly_finished_level"), 2);

    // The count of 2 carries over from the loop. The won screen adds its own level, giving 3, and
    // the current level must still read 67 afterwards.
    SceneGameDirect* scene = runLevel(67);
    ASSERT_NE(scene, nullptr);
    LayerLevelWin* won = LayerLevelWin::create();
    ASSERT_NE(won, nullptr);
    scene->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry));
    won->updateView();
    EXPECT_EQ(LevelData::level(), 67);
    EXPECT_EQ(store().getInt("monthly_finished_level"), 3);
}

TEST_F(MonthlyQuestTest, StoredListsArePaddedCutAndWrittenAsThirtyFields)
{
    struct Case
    {
        const char* stored;
        std::vector<int> claimed; // 1-based tiers
    };
    // stored "monthly_collected": the claimed tiers read from it
    const Case cases[] = {
        {"1*0*1", {1, 3}},
        {"1", {1}},
        {"", {}},
        {"x*1*1.5*-1*1 *2", {2, 3, 5}}, // each field read as its leading integer
        {"0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*1*1", {}},
    };
    // Only a field that reads as exactly 1 is a claimed tier. In the fourth case x, -1 and 2 are
    // not claimed, while 1.5 and "1 " both read as 1, leaving tiers 2, 3 and 5. In the last case
    // the ones stand beyond the thirtieth field and are cut off.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        store().setString("monthly_collected", c.stored);
        Quest::loadCollected();
        // The sizes are asserted rather than expected, because the loop below indexes thirty
        // entries and must not run on a shorter list.
        ASSERT_EQ(Quest::collected.size(), 30u);
        ASSERT_EQ(Quest::collectedVip.size(), 30u);
        std::vector<int> claimed;
        for (int i = 0; i < 30; ++i)
            if (Quest::collected[size_t(i)])
                claimed.push_back(i + 1);
        EXPECT_EQ(claimed, c.claimed);
    }
    store().setString("monthly_collected", "1*0*1");
    // Saving with an empty list must not wipe what is stored: tiers 1 and 3 survive and the string
    // is filled up to thirty fields.
    Quest::collected.clear();
    Quest::saveCollected();
    EXPECT_EQ(store().getString("monthly_collected"), "1*0*1*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
    EXPECT_EQ(store().getString("monthly_collected_vip"),
              "0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
}

TEST_F(MonthlyQuestTest, TheIconShowsProgressBadgeAndVipAndLoopsWhileAnythingIsClaimable)
{
    store().setInt("monthly_finished_level", 25);
    seenQuestGuide();
    // The level alone decides whether the icon exists: at 66 there is none, even with 25 finished
    // levels stored.
    SceneMain* map = runMap(66, EnterLevelFromType::Launch);
    EXPECT_EQ(map->monthlyQuestIcon(), nullptr);

    map = quietMap(70, EnterLevelFromType::Launch);
    NodeMonthlyQuestIcon* icon = map->monthlyQuestIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    // 25 levels are two full tiers and 5 of the next ten, hence "5/10" and a badge of 2 for the
    // two unclaimed free tiers.
    EXPECT_EQ(icon->progressText()->text(), "5/10");
    EXPECT_EQ(icon->badgeText()->text(), "2");
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_FALSE(icon->vipMark()->isVisible());
    EXPECT_TRUE(icon->timeline()->isLooping());
    EXPECT_EQ(store().getInt("monthly_index"), 6);

    Quest::setVip();
    eng::Notifications::instance().post(Quest::kIconNotification);
    // VIP adds its own reward on both reached tiers: 2 free plus 2 VIP make 4.
    EXPECT_EQ(icon->badgeText()->text(), "4");
    EXPECT_TRUE(icon->vipMark()->isVisible());

    stepSeconds(1); // past the intro's touch blocker
    playerTap(icon->button());
    stepFrames(1);
    EXPECT_NE(map->childAs<Quest>(questName()), nullptr);
}

TEST_F(MonthlyQuestTest, ANewMonthClearsTheQuestAndTheMonthBoundItems)
{
    // The stored month 5 differs from the current one, 6, and that difference triggers the reset
    // when the map opens with its icon.
    store().setInt("monthly_index", 5);
    store().setInt("monthly_finished_level", 42);
    store().setInt("monthly_vip", 1);
    store().setString("monthly_collected", "1*1");
    store().setString("monthly_collected_vip", "1");
    for (int item = 26; item <= 29; ++item)
        GameItemStore::addCount(toGameItem(item), 15);
    ASSERT_EQ(count(27), 15);

    SceneMain* map = runMap(80, EnterLevelFromType::Launch);
    NodeMonthlyQuestIcon* icon = map->monthlyQuestIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(store().getInt("monthly_index"), 6);
    EXPECT_EQ(store().getInt("monthly_finished_level"), 0);
    EXPECT_EQ(store().getInt("monthly_vip"), 0);
    // With x as the default, a missing key would read back as x and fail, so the reset has to
    // leave a value stored under both keys.
    EXPECT_EQ(store().getString("monthly_collected", "x"), "");
    EXPECT_EQ(store().getString("monthly_collected_vip", "x"), "");
    for (int item = 26; item <= 29; ++item)
        EXPECT_EQ(count(item), 0) << item;
    EXPECT_FALSE(icon->badge()->isVisible());
    EXPECT_EQ(icon->progressText()->text(), "0/10");

    // The same month on the next visit keeps everything.
    Quest::countMonthlyLevel();
    // The stored month is now 6, so a second map visit finds no change and the newly counted level
    // stays.
    runMap(80, EnterLevelFromType::Launch);
    EXPECT_EQ(store().getInt("monthly_finished_level"), 1);
}

// A claim pays with its tier marked in one write and hides its button at once, so a second tap
// on the same tier pays nothing; a VIP tier without VIP opens the overview instead.
TEST_F(MonthlyQuestTest, EachTierIsClaimedOnceByItsOwnButton)
{
    // Twelve levels reach one tier: index 0 can be claimed and index 1 cannot.
    store().setInt("monthly_finished_level", 12);
    seenQuestGuide();
    SceneMain* map = quietMap(90, EnterLevelFromType::Launch);
    Quest* quest = openQuest(map);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->tier(0).freeClaim->isVisible());
    // The VIP button shows on a reached tier even without VIP, since tapping it is the way to the
    // overview.
    EXPECT_TRUE(quest->tier(0).vipClaim->isVisible());
    EXPECT_FALSE(quest->tier(1).freeClaim->isVisible());
    EXPECT_FALSE(quest->tier(1).vipClaim->isVisible());

    const int coins = count(11);
    eng::ui::Button* freeClaim = quest->tier(0).freeClaim;
    playerTap(freeClaim);
    // Checked right after the tap, before any time is stepped: the payment does not wait for the
    // reward popup.
    EXPECT_EQ(count(11), coins + 1000);
    EXPECT_FALSE(freeClaim->isVisible());
    EXPECT_EQ(store().getString("monthly_collected").substr(0, 3), "1*0");
    ASSERT_NE(childOfType<LayerRewardItems>(map), nullptr);
    EXPECT_EQ(childOfType<LayerRewardItems>(map)->localZ(), 3);
    tapNode(freeClaim);
    stepSeconds(3);
    EXPECT_EQ(count(11), coins + 1000);
    // Claiming directly, without the button, also yields None, so the once-only rule is kept by
    // the claim itself and not just by hiding the button.
    EXPECT_EQ(Quest::claimTier(0, false).item, GameItem::None);

    playerTap(quest->tier(0).vipClaim);
    stepFrames(1);
    EXPECT_NE(map->childByName(getTableString(Quest::kRewardsNodeNameEntry)), nullptr);
    EXPECT_EQ(count(26), 0);

    // With VIP the bundle pays 5 of each perk.
    installJavaReportHandlers();
    // The report needs the handlers installed just above. It is taken up by a timed poll, so a
    // little over one second is stepped before the result is read. The purchase also closes the
    // overview opened by the earlier tap.
    ASSERT_TRUE(platform::notifyItemBought(19));
    stepSeconds(1.05);
    EXPECT_TRUE(Quest::isVip());
    EXPECT_EQ(map->childByName(getTableString(Quest::kRewardsNodeNameEntry)), nullptr);
    auto* bought = childOfType<LayerMonthlyQuestBuyComplete>(map);
    ASSERT_NE(bought, nullptr);
    EXPECT_FALSE(quest->buyButton()->isVisible());
    // The bought popup's OK closes it, back to the quest screen under it.
    playerTap(dynamic_cast<eng::ui::Button*>(bought->seekByName(getTableString(4038))));
    stepSeconds(0.5);
    EXPECT_EQ(childOfType<LayerMonthlyQuestBuyComplete>(map), nullptr);
    eng::ui::Button* vipClaim = quest->tier(0).vipClaim;
    ASSERT_TRUE(vipClaim->isVisible());
    playerTap(vipClaim);
    for (int item = 26; item <= 29; ++item)
        EXPECT_EQ(count(item), 5) << item;
    EXPECT_FALSE(vipClaim->isVisible());
    // Both sides of the only reached tier are now claimed, so nothing is left to count.
    EXPECT_EQ(Quest::monthlyQuestClaimableCount(), 0);
}

TEST_F(MonthlyQuestTest, TheOverviewTotalsTheVipTrackByItemAndExplainsThePerks)
{
    // The argument picks reached tiers (true) or those still ahead (false). No level is finished
    // here, so the reached totals are empty and the later ones cover the whole VIP track.
    const auto later = LayerMonthlyQuestRewards::vipTotals(false);
    EXPECT_TRUE(LayerMonthlyQuestRewards::vipTotals(true).empty());
    EXPECT_EQ(later.at(11), 120000);
    EXPECT_EQ(later.at(26), 55);
    EXPECT_EQ(later.at(27), 55);
    EXPECT_EQ(later.at(28), 30);
    EXPECT_EQ(later.at(29), 30);
    EXPECT_EQ(later.count(30), 0u);

    SceneMain* map = runMap(70, EnterLevelFromType::Launch);
    auto* overview = LayerMonthlyQuestRewards::create();
    ASSERT_NE(overview, nullptr);
    map->addChild(overview, 2, getTableString(Quest::kRewardsNodeNameEntry));
    stepFrames(1);
    EXPECT_NE(overview->panel(1)->childByName("Node")->childByName("item"), nullptr);
    EXPECT_EQ(overview->panel(0)->childByName("Node")->childByName("item"), nullptr);
    // Items 0..6 and 26..29 fill the later panel's slots in item order: 27 is the ninth.
    eng::Node* slot = overview->panel(1)->childByName("Node_8");
    ASSERT_NE(slot, nullptr);
    auto* button = dynamic_cast<eng::ui::Button*>(slot->childByName("button"));
    ASSERT_NE(button, nullptr);
    // The tag is the item number plus 100: item 27 gives 127.
    EXPECT_EQ(button->tag(), 127);
    EXPECT_EQ(overview->panel(1)->childByName("Node_11")->childByName("button"), nullptr);

    playerTap(button);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(overview->tooltip()->scaleX(), 1.0f);
    // The tooltip closes by itself: full size after 0.3 seconds, back to zero scale by 2.6
    // seconds, with no second tap.
    stepSeconds(2.3);
    EXPECT_FLOAT_EQ(overview->tooltip()->scaleX(), 0.0f);

    // Earlier messages are dropped so that the comparison proves the buy tap sends exactly one
    // message.
    clearSent();
    playerTap(dynamic_cast<eng::ui::Button*>(overview->seekByName("buy_button")));
    EXPECT_EQ(sentMessages(), std::vector<int>{69});
}

TEST_F(MonthlyQuestTest, TheGuideShowsOnTheIconThenOnTheQuestScreen)
{
    SceneMain* map = runMap(70, EnterLevelFromType::Launch);
    stepSeconds(1);
    TutorialGuideLayer* guide = map->guideLayer();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(store().getInt("monthly_guide"), 1);
    EXPECT_TRUE(guide->isVisible());
    // The same guide layer serves both steps. Hiding it here means that the later visibility check
    // can pass only if the quest screen shows it again.
    guide->setVisible(false);

    Quest* quest = openQuest(map);
    ASSERT_NE(quest, nullptr);
    stepSeconds(0.4);
    EXPECT_EQ(store().getInt("monthly_guide"), 2);
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(MonthlyQuestTest, DamagedStoredValuesOpenTheScreenAndIconWithinTheirTiers)
{
    // The stored month matches the current one. Otherwise the monthly reset would clear the
    // damaged values before they were read.
    store().setInt("monthly_index", 6);
    store().setInt("monthly_finished_level", 99999);
    store().setString("monthly_collected", "**garbage*1*");
    store().setString("monthly_collected_vip", "1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1");
    SceneMain* map = runMap(100, EnterLevelFromType::Launch);
    ASSERT_NE(map->monthlyQuestIcon(), nullptr);
    EXPECT_EQ(Quest::getReachedTiers(), 30);
    // Reached tiers stop at 30 however large the count. The damaged list splits into two empty
    // fields, garbage, 1 and an empty field, so only tier 4 is claimed: 30 - 1 = 29. Without VIP,
    // the other track adds nothing.
    EXPECT_EQ(Quest::monthlyQuestClaimableCount(), 29);
    Quest* quest = openQuest(map);
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quest->progressGroup()->isVisible());
    EXPECT_TRUE(quest->doneText()->isVisible());
    // The list scrolls towards negative x, so this is its far end: 99999 levels must not push it
    // further.
    EXPECT_GE(quest->list()->innerPosition().x, -3392.0f);

    // A negative count reads as zero levels, and the icon shows the same once the notification
    // refreshes it.
    store().setInt("monthly_finished_level", -5);
    EXPECT_EQ(Quest::getFinishedLevels(), 0);
    eng::Notifications::instance().post(Quest::kIconNotification);
    EXPECT_EQ(map->monthlyQuestIcon()->progressText()->text(), "0/10");
}

} // namespace
