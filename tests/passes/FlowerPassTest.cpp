// The level pass: reached tiers, the badge and the progress text by level, the claim with its one
// store write, VIP bought through the Java side's report and the purchase poll, the cycle end
// through the map's start chain, the pass screen, and damaged stored counts.

#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeConfig.h"
#include "src/passes/LayerFlowerPass.h"

#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerFlashSale.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerFlowerPassBuy.h"
#include "src/passes/LayerFlowerPassBuyComplete.h"
#include "src/passes/LayerFlowerPassCycleEnd.h"
#include "src/passes/NodeFlowerPassIcon.h"
#include "src/events/LayerDailyFlower.h"
#include "tests/passes/PassScreenTest.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "platform/NativeHandlers.h"

#include <string>
#include <vector>

namespace
{

using Pass = LayerFlowerPass;

class FlowerPassTest : public testing_support::PassScreenTest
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
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static int count(int item) { return GameItemStore::getCount(toGameItem(item)); }
    static std::string passName() { return getTableString(Pass::kNodeNameEntry); }

    /// The pass screen opened on the map through its popup number, as the icon opens it.
    Pass* openPass(SceneMain* map)
    {
        SceneMain::showStartPopup(0);
        stepFrames(1);
        return map->childAs<Pass>(passName());
    }
    /// A player who has seen the merge icon's and the quest icon's guides: neither is up.
    static void seenIconGuides()
    {
        store().setInt("merge_guide", 3);
        store().setInt("monthly_guide", 2);
    }
    void buy(int n)
    {
        ASSERT_TRUE(platform::notifyItemBought(n));
        stepSeconds(1.05);
    }
};

TEST_F(FlowerPassTest, ReachedTiersBadgeAndProgressFollowTheLevelAndCycle)
{
    struct Case
    {
        int level, cycle; // current level, "flower_show_index"
        int tiers, badge, progress;
        bool over;
    };
    // level, cycle: reached tiers, badge (nothing claimed, no VIP), progress of ten, cycle over
    const Case cases[] = {
        {35, 0, 3, 2, 4, false},    {36, 0, 3, 2, 5, false},   {11, 0, 1, 1, 10, false}, {15, 0, 1, 1, 4, false},
        {200, 0, 19, 11, 9, false}, {201, 0, 20, 12, 0, true}, {201, 1, 0, 0, 0, false}, {401, 2, 0, 0, 0, false},
        {4000, 0, 20, 12, 9, true}, {5, 3, -1, 0, 4, false}, // a cycle index far above the level
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " in cycle " + std::to_string(c.cycle));
        LevelData::setLevel(c.level);
        store().setInt("flower_show_index", c.cycle);
        EXPECT_EQ(Pass::getReachedTiers() >= 0 ? Pass::getReachedTiers() : -1, c.tiers);
        EXPECT_EQ(Pass::flowerPassClaimableCount(), c.badge);
        EXPECT_EQ(Pass::groupProgress(c.level), c.progress);
        EXPECT_EQ(Pass::checkShowClaimForm(), c.over);
        EXPECT_EQ(Pass::isUnlocked(), c.level > 35);
    }
}

TEST_F(FlowerPassTest, OneClaimPaysEveryReachedFreeTierOnceAndShowsTheItems)
{
    SceneMain* map = quietMap(36, EnterLevelFromType::Launch);
    Pass* pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->claimButton()->isEnabled());
    const int three = count(3), four = count(4);

    playerTap(pass->claimButton());
    auto* popup = [&]() -> LayerRewardItems*
    {
        for (const auto& child : map->children())
            if (auto* items = dynamic_cast<LayerRewardItems*>(child.get()))
                return items;
        return nullptr;
    }();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->count(GameItem::StartBooster1), 1);
    EXPECT_EQ(popup->count(GameItem::StartBooster2), 1);
    EXPECT_EQ(popup->rowCells().size(), 2u);
    // Paid with the claim, before any flight lands.
    EXPECT_EQ(store().getInt("flower_collect_index"), 3);
    EXPECT_EQ(count(3), three + 1);
    EXPECT_EQ(count(4), four + 1);
    EXPECT_FALSE(pass->claimButton()->isEnabled());
    EXPECT_FALSE(Pass::hasUnclaimedRewards(false));

    stepSeconds(3);
    EXPECT_EQ(count(3), three + 1);
    EXPECT_TRUE(Pass::claimAll().empty());
    EXPECT_EQ(count(4), four + 1);
}

TEST_F(FlowerPassTest, VipInVariantOnePaysItsOwnCountsAndTheFreeTrackItsItems)
{
    LevelData::setLevel(221); // cycle 1, two tiers reached
    store().setInt("flower_show_index", 1);
    store().setInt("flower_reward_index", 1);
    EXPECT_EQ(Pass::getVariant(), 1);
    EXPECT_STREQ(Pass::currentPrice().text, "$6.99");
    Pass::grantVip();
    EXPECT_EQ(store().getInt("flower_vip1"), 1);
    // Tier 1: free 3 x1 and VIP 3 x7; tier 2: no free item and VIP 2 x9.
    EXPECT_EQ(Pass::flowerPassClaimableCount(), 1 + 7 + 9);
    const int two = count(2), three = count(3);
    const std::vector<Item> paid = Pass::claimAll();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(count(2), two + 9);
    EXPECT_EQ(count(3), three + 8);
    EXPECT_EQ(store().getInt("flower_collect_index"), 2);
    EXPECT_EQ(store().getInt("flower_vcollect_index"), 2);
    EXPECT_EQ(Pass::flowerPassClaimableCount(), 0);
}

// The purchase row writes the paid track and the VIP opening with the purchase; the bought popup
// only shows it. A repeated report leaves claimed VIP tiers claimed.
TEST_F(FlowerPassTest, ABoughtVipOpensTheReachedVipTiersOnceInThePurchaseWrite)
{
    installJavaReportHandlers();
    SceneMain* map = runMap(45, EnterLevelFromType::Launch);
    Pass* pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(store().getInt("flower_vcollect_index", -1), -1);
    EXPECT_TRUE(pass->buyButton()->isVisible());

    buy(29);
    EXPECT_EQ(store().getInt("flower_vip0"), 1);
    EXPECT_EQ(store().getInt("flower_vcollect_index"), 0);
    EXPECT_FALSE(pass->buyButton()->isVisible());
    EXPECT_FALSE(pass->priceButton()->isEnabled());
    EXPECT_EQ(Pass::flowerPassClaimableCount(), 2 + 4); // free 3, 4 and VIP tiers 1..4 of variant 0
    LayerFlowerPassBuyComplete* bought = nullptr;
    for (const auto& child : map->children())
        if (auto* popup = dynamic_cast<LayerFlowerPassBuyComplete*>(child.get()))
            bought = popup;
    ASSERT_NE(bought, nullptr);
    eng::Ptr<LayerFlowerPassBuyComplete> keep(bought);
    store().setInt("flower_vcollect_index", 3);
    playerTap(dynamic_cast<eng::ui::Button*>(bought->seekByName("ok_button")));
    stepSeconds(0.5);
    EXPECT_EQ(bought->parent(), nullptr);
    EXPECT_EQ(store().getInt("flower_vcollect_index"), 3);

    buy(29); // a repeated report
    EXPECT_EQ(store().getInt("flower_vcollect_index"), 3);
    EXPECT_FALSE(LayerStoreCoins::isItemBought(29));
}

// Level 95 of cycle 0: nine tiers reached, the free track claimed below 2, VIP claimed below 5.
TEST_F(FlowerPassTest, TheScreenMarksEachTierByItsReachedAndClaimedState)
{
    store().setInt("flower_collect_index", 2);
    store().setInt("flower_vcollect_index", 5);
    store().setInt("flower_vip0", 1);
    SceneMain* map = runMap(95, EnterLevelFromType::Launch);
    Pass* pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->cyclePanel()->isVisible());
    EXPECT_EQ(pass->progressText()->text(), "4/10");
    EXPECT_FLOAT_EQ(pass->marker()->positionX(), 105.0f * 9 + 3);
    EXPECT_TRUE(pass->marker()->isVisible());
    EXPECT_FLOAT_EQ(pass->list()->innerPosition().x, float(297 - 105 * 9));
    EXPECT_FALSE(pass->buyButton()->isVisible());
    EXPECT_FALSE(pass->seekByName(getTableString(4010))->isVisible());
    EXPECT_FLOAT_EQ(pass->claimButton()->positionX(), 631.0f);
    for (int i = 0; i < Pass::kTiers; ++i)
    {
        SCOPED_TRACE(i);
        const Pass::TierRow& row = pass->tier(i);
        const bool freeItem = Pass::noramlRewards[size_t(i)] != -1;
        EXPECT_EQ(row.freeCell->isVisible(), freeItem);
        EXPECT_EQ(row.connector->isVisible(), i < 8);
        EXPECT_EQ(row.freeClaimed->isVisible(), i < 2);
        EXPECT_EQ(row.freeClaimable->isVisible(), freeItem && i >= 2 && i < 9);
        EXPECT_EQ(row.freeCell->childByName("light") != nullptr, freeItem && i >= 2 && i < 9);
        EXPECT_EQ(row.vipCell->childByName("light") != nullptr, i >= 5 && i < 9);
        EXPECT_EQ(row.vipClaimed->isVisible(), i < 5);
        EXPECT_FALSE(row.vipLock->isVisible());
        EXPECT_EQ(row.reached->isVisible(), i < 9);
        EXPECT_EQ(row.label->text(), std::to_string(10 * (i + 1)));
    }
}

TEST_F(FlowerPassTest, TheOfferListsTheReachedVipRewardsCentredOrScrolling)
{
    struct Case
    {
        int level;
        int shown;
        bool centred;
    };
    for (const Case c : {Case{45, 4, true}, Case{121, 12, false}, Case{5000, 20, false}, Case{1, 0, true}})
    {
        SCOPED_TRACE(c.level);
        LevelData::setLevel(c.level);
        LayerFlowerPassBuy* offer = LayerFlowerPassBuy::create();
        ASSERT_NE(offer, nullptr);
        eng::Ptr<LayerFlowerPassBuy> keep(offer);
        int visible = 0;
        for (int i = 0; i < Pass::kTiers; ++i)
            visible += offer->item(i)->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, c.shown);
        if (c.centred)
            EXPECT_FLOAT_EQ(offer->item(0)->positionX(), 375.0f - float(113 * c.shown - 113) / 2.0f);
        else
            EXPECT_FLOAT_EQ(offer->list()->innerSize().width, float(113 * c.shown));
    }
}

// Past the cycle's last level: the chain offers the cycle end after a level; the close of the
// pass screen that follows starts cycle 1, and a close without it never does.
TEST_F(FlowerPassTest, ACycleEndsOnlyThroughItsPopupAndTheNextClose)
{
    store().setInt("flower_vcollect_index", 5);
    seenIconGuides();
    SceneMain* map = quietMap(201, EnterLevelFromType::Launch);
    EXPECT_EQ(map->childByName(LayerFlowerPassCycleEnd::kNodeName), nullptr);
    Pass* pass = openPass(map);
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->cyclePanel()->isVisible());
    EXPECT_TRUE(pass->doneText()->isVisible());
    playerTap(dynamic_cast<eng::ui::Button*>(pass->root()->childByName("BtnClose")));
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(passName()), nullptr);
    EXPECT_EQ(store().getInt("flower_show_index"), 0);

    store().setInt("treasure_wheel_canshow", 1); // its start popup comes before this one
    LayerDailyFlower::hasShow = true;            // and so does the daily flower
    map = runMap(201, EnterLevelFromType::LevelWon);
    stepSeconds(1);
    // The flash sale comes first in the chain; its close asks for the next popup.
    if (auto* sale = map->childAs<LayerFlashSale>(getTableString(550)))
    {
        playerTap(sale->closeButton());
        stepSeconds(1);
    }
    auto* end = map->childAs<LayerFlowerPassCycleEnd>(LayerFlowerPassCycleEnd::kNodeName);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->localZ(), 1);
    playerTap(dynamic_cast<eng::ui::Button*>(end->seekByName("continue_button")));
    stepSeconds(0.5);
    EXPECT_EQ(store().getInt("flower_reset"), 1);
    pass = map->childAs<Pass>(passName());
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(store().getInt("flower_show_index"), 0);
    playerTap(dynamic_cast<eng::ui::Button*>(pass->root()->childByName("BtnClose")));
    stepSeconds(0.5);
    EXPECT_EQ(store().getInt("flower_show_index"), 1);
    EXPECT_EQ(store().getInt("flower_reward_index"), 1);
    EXPECT_EQ(store().getInt("flower_collect_index"), 0);
    EXPECT_EQ(store().getInt("flower_vcollect_index"), 0);
    EXPECT_EQ(store().getInt("flower_reset"), 0);
    EXPECT_FALSE(Pass::isVip());
    EXPECT_FALSE(Pass::checkShowClaimForm());
}

TEST_F(FlowerPassTest, TheMapIconShowsProgressAndBadgeAndOpensThePass)
{
    SceneMain* map = runMap(35, EnterLevelFromType::Launch);
    EXPECT_EQ(map->flowerPassIcon(), nullptr);

    map = quietMap(36, EnterLevelFromType::Launch);
    NodeFlowerPassIcon* icon = map->flowerPassIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->positionY(), 548.0f);
    EXPECT_EQ(icon->progressText()->text(), "5/10");
    EXPECT_EQ(icon->badgeText()->text(), "2");
    EXPECT_TRUE(icon->badge()->isVisible());
    stepSeconds(1); // past the intro's touch blocker
    playerTap(icon->button());
    stepFrames(1);
    ASSERT_NE(map->childAs<Pass>(passName()), nullptr);

    Pass::claimAll();
    eng::Notifications::instance().post(Pass::kIconNotification);
    EXPECT_EQ(icon->badgeText()->text(), "0");
    EXPECT_FALSE(icon->badge()->isVisible());

    map = runMap(201, EnterLevelFromType::Launch);
    icon = map->flowerPassIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->progressText()->text(), "0/10");
    EXPECT_FLOAT_EQ(icon->progressBar()->percent(), 100.0f);
}

TEST_F(FlowerPassTest, DamagedStoredCountsOpenTheScreenAndIconWithoutAStrayRead)
{
    struct Case
    {
        const char* key;
        int value;
    };
    for (const Case c :
         {Case{"flower_collect_index", -4}, Case{"flower_vcollect_index", -50}, Case{"flower_show_index", 40},
          Case{"flower_reward_index", -7}, Case{"flower_collect_index", 99999}})
    {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        store().setInt(c.key, c.value);
        store().setInt("flower_vip" + std::to_string(Pass::getCycleIndex()), 1);
        seenIconGuides();
        SceneMain* map = quietMap(150, EnterLevelFromType::Launch);
        ASSERT_NE(map->flowerPassIcon(), nullptr);
        Pass* pass = openPass(map);
        ASSERT_NE(pass, nullptr);
        EXPECT_GE(Pass::getVariant(), 0);
        EXPECT_LE(Pass::getVariant(), 2);
        EXPECT_GE(Pass::flowerPassClaimableCount(), 0);
        // A disabled claim takes no touch: the player's tap lands on its point and pays nothing.
        if (pass->claimButton()->isEnabled())
            playerTap(pass->claimButton());
        else
            tapAt(eng::ui::tapPoint(pass->claimButton()));
        stepSeconds(3);
        for (const char* key :
             {"flower_collect_index", "flower_vcollect_index", "flower_show_index", "flower_reward_index"})
            store().setInt(key, key == std::string("flower_vcollect_index") ? -1 : 0);
    }
}

} // namespace
