// The level quest: its first quest, points from played cards, drawing targets, persistence in
// the store and the panel counting pending points into the quest and paying its reward.

#include "src/cardgame/LevelData.h"
#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerGiftReward.h"
#include "src/core/LevelQuestData.h"
#include "src/core/NodeLevelQuest.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"

using store_test::StoreTest;

namespace
{

// The tests put a quest into a known state through its store keys and static fields, then drive
// LevelQuestData directly or let a NodeLevelQuest panel count. Target, current count, next target
// and reward live in the store, while points won but not yet counted wait in the static tempCount.
// setNodes starts the panel, and stepped time then moves tempCount into the stored count, finishes
// quests and shows the gift popup. The fixture starts from level 30 and a win a minute ago, and
// clears the statics before and after a test because they outlive the fixture object.
class LevelQuestTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        LevelQuestData::tempCount = 0;
        LevelQuestData::willReward = false;
        // The long-break test leaves 2 here, which would otherwise carry over into the next test
        // of the process.
        LevelQuestData::longTimeReEnterIndex = -1;
        // Cards count from level 20 on, so 30 lets the quest score unless a test lowers the level.
        LevelData::setLevel(30);
        // A player who won recently: no welcome-back quests.
        GameConfig::set(EGameConfig::LastWinTime, getGameTime() - 60);
    }
    void TearDown() override
    {
        LevelQuestData::tempCount = 0;
        LevelQuestData::willReward = false;
        LevelQuestData::longTimeReEnterIndex = -1;
        StoreTest::TearDown();
    }
};

} // namespace

TEST_F(LevelQuestTest, TheFirstQuestIsFiftyPointsOfSuitZeroAndPersists)
{
    LevelQuestData::resetQuest();
    // The default of -9 tells a stored 0 from a key that was not written.
    EXPECT_EQ(store().getInt("quest_type", -9), 0);
    EXPECT_EQ(store().getInt("quest_finish_count", -9), 50);
    EXPECT_EQ(store().getInt("quest_current_count", -9), 0);
    EXPECT_EQ(store().getInt("quest_next_finish_count", -9), 0);
    const long long left = LevelQuestData::secondsLeft();
    // The end is checked as a range: at least a full day, at most four hours more.
    EXPECT_GE(left, 86400);
    EXPECT_LE(left, 86400 + 4 * 3600);

    // Within the quest's time the next target is the old one plus 50.
    EXPECT_EQ(LevelQuestData::drawNextTarget(false), 100);
    // The draw stores its result as well as returning it. The resetQuest that follows takes this
    // 100 as the new target.
    EXPECT_EQ(store().getInt("quest_next_finish_count", -9), 100);
    LevelQuestData::resetQuest();
    EXPECT_EQ(LevelQuestData::getTarget(), 100);
    EXPECT_EQ(LevelQuestData::type(), 0); // a running quest keeps its suit and end
}

TEST_F(LevelQuestTest, PlayedCardsOfTheSuitScoreOneToTenPoints)
{
    LevelQuestData::resetQuest();
    // The points are the card value plus one, held to 1..10: value 5 gives 6, 12 and 99 give 10,
    // -7 gives 1. Suit 1 fails because the first quest asks for suit 0, and the pair of levels 19
    // and 20 pins where counting begins.
    struct Case
    {
        int suit, value, level;
        bool counts;
        int points;
    };
    // suit, card value, card level, counted, points added
    const Case cases[] = {{0, 12, 30, true, 10}, {0, 0, 30, true, 1},   {0, 9, 30, true, 10},
                          {0, 5, 30, true, 6},   {1, 12, 30, false, 0}, {0, 12, 19, false, 0},
                          {0, 12, 20, true, 10}, {0, 99, 30, true, 10}, {0, -7, 30, true, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.suit << "/" << c.value << " at " << c.level);
        LevelData::setLevel(c.level);
        // Points add up in tempCount, so it is cleared for a row to see its own points alone.
        LevelQuestData::tempCount = 0;
        EXPECT_EQ(NodeLevelQuest::addProgress(c.suit, c.value), c.counts);
        EXPECT_EQ(LevelQuestData::tempCount, c.points);
    }
}

TEST_F(LevelQuestTest, StoredRewardsOutsideTheTableReadTheirDefaults)
{
    store().setInt("quest_reward_item", -3);
    store().setInt("quest_reward_item_count", 0);
    // Item and count fall back separately: -3 is no item and 0 is no amount, so both read their
    // defaults here.
    EXPECT_EQ(LevelQuestData::getRewardItem(), GameItem::UnlimitedStartBooster3);
    EXPECT_EQ(LevelQuestData::getRewardCount(), 10);
    store().setInt("quest_reward_item", 500);
    EXPECT_EQ(LevelQuestData::getRewardItem(), GameItem::UnlimitedStartBooster3);
    // 11 is the stored number of Coins. With a valid item and a positive count both values are
    // read as stored.
    store().setInt("quest_reward_item", 11);
    store().setInt("quest_reward_item_count", 4000);
    EXPECT_EQ(LevelQuestData::getRewardItem(), GameItem::Coins);
    EXPECT_EQ(LevelQuestData::getRewardCount(), 4000);
}

TEST_F(LevelQuestTest, ThePanelCountsBigTargetsInHundredthsAndPaysThroughTheGiftPopup)
{
    LevelQuestData::resetQuest();
    store().setInt("quest_finish_count", 500);
    store().setInt("quest_current_count", 480);
    store().setInt("quest_reward_item", toInt(GameItem::Undo));
    store().setInt("quest_reward_item_count", 2);
    store().setInt("quest_next_finish_count", 600);
    const int undos0 = GameItemStore::getCount(GameItem::Undo);
    // 480 + 23 passes 500, so this quest is already won before the panel counts a point.
    LevelQuestData::tempCount = 23;

    NodeLevelQuest* quest = NodeLevelQuest::create();
    quest->setNodes(scene(), scene());
    // The reward is announced as soon as the panel is set up, from stored plus pending points, and
    // stays announced until the popup has been collected.
    EXPECT_TRUE(LevelQuestData::willReward);
    // The label starts from the stored count and leaves the pending 23 out, so that the player
    // sees them being added.
    EXPECT_EQ(quest->progressLabel()->text(), "480/500");

    // The flown points land after 1.6 s; counting starts 0.267 s later at 5 points a step.
    stepSeconds(1.95);
    EXPECT_EQ(LevelQuestData::getCurrent(), 485);
    // A step takes two frames and adds a hundredth of the target, 500 / 100 = 5, hence 485 to 490.
    stepFrames(2);
    EXPECT_EQ(LevelQuestData::getCurrent(), 490);
    stepSeconds(0.5);
    // 20 points finished it, the next quest of 600 holds the other 3.
    EXPECT_EQ(LevelQuestData::getTarget(), 600);
    EXPECT_EQ(LevelQuestData::getCurrent(), 3);
    EXPECT_EQ(LevelQuestData::tempCount, 0);
    auto* popup = dynamic_cast<LayerGiftReward*>(scene()->childByName(LayerGiftReward::childName()));
    // The cast gives null both for a missing child and for one of another type, so the test must
    // stop here before using the popup.
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_EQ(popup->rewardCells().size(), 1u);

    stepSeconds(0.5); // the popup opens
    touchTap(popup->collectButton());
    stepSeconds(2);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos0 + 2);
    EXPECT_FALSE(LevelQuestData::willReward);
}

TEST_F(LevelQuestTest, PointsBeyondThisQuestAndTheNextFinishBoth)
{
    LevelQuestData::resetQuest();
    store().setInt("quest_finish_count", 50);
    store().setInt("quest_current_count", 40);
    store().setInt("quest_next_finish_count", 100);
    store().setInt("quest_reward_item", toInt(GameItem::Undo));
    store().setInt("quest_reward_item_count", 1);
    // 130 points spread over three quests: 10 fill the first from 40 to 50, 100 fill the second,
    // and 20 stay in the third.
    LevelQuestData::tempCount = 130;
    NodeLevelQuest* quest = NodeLevelQuest::create();
    quest->setNodes(scene(), scene());
    stepSeconds(1.95);
    // At once: 10 finish the first quest and 120 are left, more than the next quest's 100.
    EXPECT_EQ(LevelQuestData::getTarget(), 100);
    // A range is used because the second quest may already have counted a few points by this
    // frame.
    EXPECT_GE(LevelQuestData::tempCount, 115); // 120, less what the next quest has counted so far
    EXPECT_LE(LevelQuestData::tempCount, 120);
    stepSeconds(8); // one point a step (two frames) for the 100 and the 20 left
    EXPECT_EQ(LevelQuestData::tempCount, 0);
    // No third target was stored by the test: it is drawn while counting, as 100 + 50.
    EXPECT_EQ(LevelQuestData::getTarget(), 150);
    EXPECT_EQ(LevelQuestData::getCurrent(), 20);
    auto* popup = dynamic_cast<LayerGiftReward*>(scene()->childByName(LayerGiftReward::childName()));
    ASSERT_NE(popup, nullptr);
    // Both finished quests are paid through one popup, with a cell for the reward of either.
    EXPECT_EQ(popup->rewardCells().size(), 2u);
}

TEST_F(LevelQuestTest, AQuestCountedExactlyFullIsPaidWithNothingMorePending)
{
    LevelQuestData::resetQuest();
    store().setInt("quest_finish_count", 50);
    store().setInt("quest_current_count", 45);
    store().setInt("quest_next_finish_count", 100);
    // 45 + 5 is exactly 50, so the finish has to be triggered by reaching the target, with no
    // leftover point to push the count past it.
    LevelQuestData::tempCount = 5;
    NodeLevelQuest* quest = NodeLevelQuest::create();
    quest->setNodes(scene(), scene());
    stepSeconds(3);
    EXPECT_EQ(LevelQuestData::getTarget(), 100);
    EXPECT_EQ(LevelQuestData::getCurrent(), 0);
    auto* popup = dynamic_cast<LayerGiftReward*>(scene()->childByName(LayerGiftReward::childName()));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(LevelQuestTest, AfterALongBreakTwoWelcomeBackQuestsComeFirst)
{
    LevelQuestData::resetQuest();
    store().setInt("quest_finish_count", 300);
    // One second more than twelve hours since the last win, which counts as a long break.
    GameConfig::set(EGameConfig::LastWinTime, getGameTime() - 43201);
    NodeLevelQuest* quest = NodeLevelQuest::create();
    quest->setNodes(scene(), scene());
    // The first welcome-back quest replaces the stored target of 300 when the panel is set up.
    EXPECT_EQ(LevelQuestData::getTarget(), 50);
    EXPECT_EQ(LevelQuestData::getRewardItem(), GameItem::UnlimitedStartBooster3);
    EXPECT_EQ(LevelQuestData::getRewardCount(), 10);
    // The second reset moves on to the second welcome-back quest: the same target of 50, but
    // another booster.
    LevelQuestData::resetQuest();
    EXPECT_EQ(LevelQuestData::getTarget(), 50);
    EXPECT_EQ(LevelQuestData::getRewardItem(), GameItem::UnlimitedStartBooster1);
    EXPECT_EQ(LevelQuestData::longTimeReEnterIndex, 2);
}
