// The merge boss island: the tier index and its clamped stored counts, the claim of both tracks
// written with its rewards, the claim button and markers, the paid-track offer's preview, and the
// purchase of the paid track through the purchase poll with the done popup.

#include "src/core/LayerRewardItems.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBossIsland.h"
#include "src/merge/LayerMergeBossPurchaseDone.h"
#include "src/merge/MergeConfig.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>

namespace
{

using testing_support::MergeTest;

class MergeBossIslandTest : public MergeTest
{
protected:
    // Season 1 is set after the base fixture's own setup, so each case in this fixture opens the
    // island under that season.
    void SetUp() override
    {
        MergeTest::SetUp();
        MergeConfig::seasonForTests = 1;
    }
    // Adds the island to the running scene under its string-table name and steps one frame, so
    // callers look at a layer that has been through an update. The scene holds the node; the
    // returned pointer is just for looking and tapping.
    LayerMergeBossIsland* openIsland()
    {
        auto* island = LayerMergeBossIsland::create();
        scene()->addChild(island, 0, getTableString(582));
        stepFrames(1);
        return island;
    }
    // Searches the scene's direct children by type, because the purchase poll opens this popup and
    // no caller holds a pointer to it. Gives the first match, or null when none is up, so a popup
    // left from an earlier step would be found again.
    LayerMergeBossPurchaseDone* findDone() const
    {
        for (eng::Node* n : scene()->children())
            if (auto* d = dynamic_cast<LayerMergeBossPurchaseDone*>(n))
                return d;
        return nullptr;
    }
    LayerRewardItems* rewardPopup() const
    {
        for (eng::Node* n : scene()->children())
            if (auto* r = dynamic_cast<LayerRewardItems*>(n))
                return r;
        return nullptr;
    }
};

TEST_F(MergeBossIslandTest, TheTierIndexCountsThresholdsAndStoredCountsAreClamped)
{
    struct Case
    {
        int drops, tier;
    };
    // The index is the number of thresholds reached, so the pairs sit on the edges: 9 gives 0 and
    // 10 gives 1, 449 gives 24 and 450 gives 25. A negative count stays at 0 and a huge one stops
    // at 25.
    for (const Case c : {Case{-40, 0}, Case{9, 0}, Case{10, 1}, Case{25, 2}, Case{70, 6}, Case{449, 24}, Case{450, 25},
                         Case{100000, 25}})
    {
        SCOPED_TRACE(c.drops);
        MergeConfig::set(EMergeConfig::BossDrops, c.drops);
        EXPECT_EQ(LayerMergeBossIsland::getTierIndex(), c.tier);
    }
    MergeConfig::set(EMergeConfig::BossDrops, -3);
    EXPECT_EQ(LayerMergeBossIsland::getDrops(), 0);
    // The getters clamp to 0..25 when they read: 99 is seen as 25 and -7 as 0. The stored numbers
    // themselves are left as they are.
    MergeConfig::set(EMergeConfig::BossFreeClaimed, 99);
    MergeConfig::set(EMergeConfig::BossPaidClaimed, -7);
    EXPECT_EQ(LayerMergeBossIsland::getFreeClaimed(), 25);
    EXPECT_EQ(LayerMergeBossIsland::getPaidClaimed(), 0);

    // Garbage counts open the island and claim without reading outside the tiers.
    MergeConfig::set(EMergeConfig::BossDrops, 450);
    MergeConfig::set(EMergeConfig::BossVip, 1);
    LayerMergeBossIsland* island = openIsland();
    // The paid count is seen as 0, so this claim pays all 25 paid tiers and writes 25. The free
    // count is already seen as 25, so there is nothing to pay on that track and its raw 99 stays
    // in the store.
    EXPECT_TRUE(island->claim());
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossPaidClaimed), 25);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossFreeClaimed), 99);
}

TEST_F(MergeBossIslandTest, TenDropsWithoutTheTrackPayThreeChests)
{
    // One drop short of the first threshold: nothing can be claimed and the first row keeps its
    // cover.
    MergeConfig::set(EMergeConfig::BossDrops, 9);
    LayerMergeBossIsland* island = openIsland();
    EXPECT_FALSE(island->button(1)->isEnabled());
    EXPECT_FALSE(island->marker()->isVisible());
    EXPECT_TRUE(island->row(0).freeCover->isVisible());

    // The tenth drop reaches the first threshold. The view is refreshed by hand, since the count
    // was changed directly in the config.
    MergeConfig::change(EMergeConfig::BossDrops, 1);
    island->updateView();
    EXPECT_TRUE(island->button(1)->isEnabled());
    EXPECT_TRUE(island->marker()->isVisible());
    EXPECT_TRUE(island->row(0).glow->isVisible());
    EXPECT_EQ(island->dropCount()->text(), "10");
    // Taken before the claim, so the later check measures the gain and doesn't depend on how many
    // chests were held at the start.
    const int chests = ItemMergeChest::count(0);
    int drops = 0;
    // The lambda holds a reference to a local, so the observer has to be removed before this test
    // ends.
    eng::Notifications::instance().addObserver(this, "merge_miss_boss_drop_count_change", [&drops] { ++drops; });
    touchTap(island->button(1));
    LayerRewardItems* reward = rewardPopup();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->count(GameItem(45)), 3);
    EXPECT_EQ(reward->count(GameItem(47)), 0); // no paid track
    // The popup shows what was paid but isn't the payment: the chests are already in the stored
    // count while it is still open.
    EXPECT_EQ(ItemMergeChest::count(0), chests + 3);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossFreeClaimed), 1);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossPaidClaimed), 0);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(island->button(1)->isEnabled());
    EXPECT_TRUE(island->row(0).freeTick->isVisible());
    eng::Notifications::instance().removeAllObservers(this);

    // Tier 1 has no free reward: at 25 drops the claim stays off until the track is bought.
    MergeConfig::set(EMergeConfig::BossDrops, 25);
    // 25 drops give tier index 2 with one free tier claimed, yet the button stays off. The claim
    // button therefore can't be derived from comparing the tier index with the free count alone.
    island->updateView();
    EXPECT_FALSE(island->button(1)->isEnabled());
    EXPECT_TRUE(LayerMergeBossIsland::hasUnclaimedReward(true));
}

TEST_F(MergeBossIslandTest, TheTrackBoughtAtTierFivePaysItsTiersOnTheNextClaim)
{
    MergeConfig::set(EMergeConfig::BossDrops, 50);
    // The free track is claimed up to the tier that 50 drops reach, so whatever the next claim
    // pays must come from the paid track.
    MergeConfig::set(EMergeConfig::BossFreeClaimed, 5);
    LayerMergeBossIsland* island = openIsland();
    EXPECT_TRUE(island->button(2)->isVisible());
    touchTap(island->button(2));
    EXPECT_NE(scene()->childByName(getTableString(583)), nullptr);

    // Stands in for a store purchase: the bought flag is raised and the scene's poll picks it up.
    // The poll grants the track and lowers the flag again, so one purchase isn't granted a second
    // time by a later poll.
    LayerStoreCoins::changeItemBought(96, true);
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_TRUE(LayerMergeBossIsland::isVip());
    EXPECT_FALSE(LayerStoreCoins::isItemBought(96));
    stepSeconds(0.5);
    EXPECT_EQ(scene()->childByName(getTableString(583)), nullptr); // the offer closed
    EXPECT_FALSE(island->button(2)->isVisible());
    EXPECT_TRUE(island->light()->isVisible());
    EXPECT_TRUE(island->button(1)->isEnabled());
    // The purchase's done popup is up over the island until its OK.
    LayerMergeBossPurchaseDone* done = findDone();
    ASSERT_NE(done, nullptr);
    // The popup lies over the island, so it is closed and given time to leave before the claim
    // button below it is tapped.
    touchTap(done->okButton());
    stepSeconds(0.5);
    EXPECT_EQ(findDone(), nullptr);

    touchTap(island->button(1));
    LayerRewardItems* reward = rewardPopup();
    ASSERT_NE(reward, nullptr);
    // The amounts are sums over the five paid tiers from 0 to 4, gathered into one popup by a
    // single claim.
    EXPECT_EQ(reward->count(GameItem(47)), 1);
    EXPECT_EQ(reward->count(GameItem(46)), 1);
    EXPECT_EQ(reward->count(GameItem(11)), 10000);
    EXPECT_EQ(reward->count(GameItem(45)), 1);
    EXPECT_EQ(reward->count(GameItem(39)), 1);
    EXPECT_EQ(reward->count(GameItem(38)), 0); // the free tiers were claimed before
    EXPECT_EQ(MergeConfig::get(EMergeConfig::BossPaidClaimed), 5);
    // Rows count from 0, so a paid count of 5 ticks rows 0 to 4 and leaves row 5 open.
    EXPECT_TRUE(island->row(4).paidTick->isVisible());
    EXPECT_FALSE(island->row(5).paidTick->isVisible());
}

TEST_F(MergeBossIslandTest, TheDonePopupOpensWithOrWithoutTheIsland)
{
    for (bool islandOpen : {false, true})
    {
        SCOPED_TRACE(islandOpen);
        // The first pass leaves the track owned. Clearing it makes the second pass start from an
        // unowned track, so its isVip() check proves the new purchase.
        MergeConfig::set(EMergeConfig::BossVip, 0);
        if (islandOpen)
            openIsland();
        LayerStoreCoins::changeItemBought(96, true);
        SceneBase::dispatchBoughtItems(scene());
        stepFrames(1);
        LayerMergeBossPurchaseDone* done = findDone();
        ASSERT_NE(done, nullptr);
        EXPECT_TRUE(LayerMergeBossIsland::isVip());
        touchTap(done->okButton());
        // The popup must be gone before the next pass, or findDone() could return the old one.
        stepSeconds(0.5);
        EXPECT_EQ(findDone(), nullptr);
    }
}

TEST_F(MergeBossIslandTest, TheOfferPreviewsReachedTiersCentred)
{
    MergeConfig::set(EMergeConfig::BossDrops, 30);
    auto* offer = LayerMergeBossOffer::create();
    scene()->addChild(offer);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(offer->cell(i)->isVisible());
        // Three cells 120 apart stand at 205, 325 and 445, so the row is centred on 325. With
        // another number of cells the first one would have to start elsewhere to keep that centre.
        EXPECT_FLOAT_EQ(offer->cell(i)->positionX(), 205.0f + 120.0f * float(i));
    }
    // The fourth cell exists but is hidden, so a cell's visibility, not its presence, tells how
    // many rewards are previewed.
    EXPECT_FALSE(offer->cell(3)->isVisible());
}

} // namespace
