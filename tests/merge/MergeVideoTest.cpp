// The merge videos through the real map and its video handler: a bubble item freed only while
// its cell still holds it in a bubble, the daily chest's video opening the chest popup, and the
// chest popup moving the waiting chests into the chest counts.

#include "platform/NativeHandlers.h"
#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/JavaCalls.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeDailyReward.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeChestOffer.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeVideoOffer.h"
#include "src/merge/LayerMergeRubyDone.h"
#include "src/merge/LayerMergeStoreNotice.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeItemInfoBar.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{

using testing_support::LevelLoopTest;
using Store = eng::KeyValueStore;

// Every test runs on a real map with the merge screen as its child, and reports videos or
// purchases through the platform's handlers as the device would. The map's handler then acts on
// the merge screen and on the stored counters, which the tests read back. Time is stepped after
// each report, because the effects and popups come with a delay. Counters are mostly compared with
// their value before the action.
class MergeVideoTest : public LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // The first letter picks the value: 2 for WelcomePack and 3 for merge_guide. Both are
        // stored before runMap, so the map starts with them.
        for (const char* key : {"WelcomePack", "merge_guide"})
            Store::shared().setInt(key, key[0] == 'W' ? 2 : 3);
        Store::shared().setInt("level_quest", 1);
        NodeMergeItem::unloadBubbles();
        RewardedVideo::isReady = true;
        installJavaReportHandlers();
        map_ = runMap(30, EnterLevelFromType::Launch);
        // Added under the name that the screen normally has, without a tap on the map icon.
        entry_ = LayerMergeEntry::create();
        map_->addChild(entry_, 5, LayerMergeEntry::kName);
        stepFrames(2);
    }
    void TearDown() override
    {
        // The ready flag and the shown chest counts are static and would otherwise carry over into
        // the next test.
        RewardedVideo::isReady = false;
        ItemMergeChest::resetShown();
        LevelLoopTest::TearDown();
    }
    // Looked up anew on each call, so it turns null once the offer has closed.
    LayerMergeVideoOffer* offer() const
    {
        return entry_->childAs<LayerMergeVideoOffer>(getTableString(LayerMergeVideoOffer::kNameEntry));
    }
    // Follows the player's way to the offer: a bubble item on the board, selected in the info bar,
    // then the bar's button 3. The returned item still belongs to the board.
    NodeMergeItem* offerBubble()
    {
        NodeMergeItem* bubble = entry_->board()->addBubbleItem(5, 3);
        EXPECT_NE(bubble, nullptr);
        NodeMergeItemInfoBar* bar = entry_->infoBar();
        bar->selectItem(bubble, bubble->col(), bubble->row());
        touchTap(bar->button(3));
        stepFrames(1);
        return bubble;
    }
    // The request has to come first: the watched report carries no type, so what was asked for
    // decides what the video pays. The 1.1 seconds let the delayed handling run.
    void requestAndWatch(VideoRequestType type)
    {
        RewardedVideo::request(type);
        platform::sendVideoWatched();
        stepSeconds(1.1);
    }

    SceneMain* map_ = nullptr;
    LayerMergeEntry* entry_ = nullptr;
};

TEST_F(MergeVideoTest, AWatchedVideoFreesTheOfferedBubbleItem)
{
    NodeMergeItem* bubble = offerBubble();
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->offerItem(), bubble);
    // Read before the video, so the check holds whatever the counter started at.
    const int watched = MergeConfig::get(EMergeConfig::VideoItemsToday);
    requestAndWatch(kVideoMergeItem);
    EXPECT_FALSE(bubble->inBubble());
    EXPECT_EQ(bubble->item(), (MergeItemData{5, 3}));
    EXPECT_EQ(MergeConfig::get(EMergeConfig::VideoItemsToday), watched + 1);
    stepFrames(1);
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(MergeVideoTest, AnItemMergedAwayDuringTheVideoOnlyCountsIt)
{
    NodeMergeItem* bubble = offerBubble();
    const int watched = MergeConfig::get(EMergeConfig::VideoItemsToday);
    // The cell now holds another item in a bubble.
    bubble->set(6, 2, true);
    requestAndWatch(kVideoMergeItem);
    EXPECT_TRUE(bubble->inBubble());
    EXPECT_EQ(MergeConfig::get(EMergeConfig::VideoItemsToday), watched + 1);
}

TEST_F(MergeVideoTest, TheDailyChestVideoOpensTheChestPopup)
{
    LayerMergeVideoOffer* daily = LayerMergeVideoOffer::create();
    entry_->addChild(daily, 0, getTableString(LayerMergeVideoOffer::kNameEntry));
    // An offer without an item stands for the daily chest and not for a bubble.
    daily->setItem(nullptr);
    const int chests = ItemMergeChest::count(0);
    const int today = MergeConfig::get(EMergeConfig::VideoChestsToday);
    requestAndWatch(kVideoMergeSpeedUp);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::VideoChestsToday), today + 1);
    ASSERT_NE(entry_->childByName(LayerMergeChestOffer::kNodeName), nullptr);
    EXPECT_EQ(offer(), nullptr);
    stepSeconds(2.1); // the popup hands its chests over 2 s after it opened
    EXPECT_EQ(ItemMergeChest::count(0), chests + 1);
    // The chest has moved and was not copied: the waiting slot is empty again once the count has
    // risen.
    EXPECT_EQ(MergeConfig::get(EMergeConfig::WaitingChests0), 0);
    stepFrames(2);
    EXPECT_EQ(entry_->childByName(LayerMergeChestOffer::kNodeName), nullptr);
}

TEST_F(MergeVideoTest, TheChestPopupShowsAndMovesTheWaitingChests)
{
    // Set before the popup is created, since it builds one chest for each waiting kind. Kind 0
    // stays empty, which gives two chests, placed evenly at -90 and 90.
    MergeConfig::set(EMergeConfig::WaitingChests1, 1);
    MergeConfig::set(EMergeConfig::WaitingChests2, 1);
    auto* popup = LayerMergeChestOffer::create();
    entry_->addChild(popup, 0, LayerMergeChestOffer::kNodeName);
    ASSERT_EQ(popup->chests().size(), 2u);
    EXPECT_EQ(popup->chests()[0]->position().x, -90.0f);
    EXPECT_EQ(popup->chests()[1]->position().x, 90.0f);
    // 1.9 seconds is just before the handover at 2 seconds, and the further 0.2 is just past it.
    stepSeconds(1.9);
    EXPECT_EQ(ItemMergeChest::count(1), 0);
    stepSeconds(0.2);
    EXPECT_EQ(ItemMergeChest::count(1), 1);
    EXPECT_EQ(ItemMergeChest::count(2), 1);
    for (EMergeConfig slot : {EMergeConfig::WaitingChests0, EMergeConfig::WaitingChests1, EMergeConfig::WaitingChests2})
        EXPECT_EQ(MergeConfig::get(slot), 0);
}

TEST_F(MergeVideoTest, PurchasedPacksShowTheirCompletePopups)
{
    const int coins = CoinBalance::count();
    // Both purchases are reported before any time is stepped, so neither may push out the other:
    // both popups must be found on the map afterwards.
    ASSERT_TRUE(platform::notifyItemBought(24));
    ASSERT_TRUE(platform::notifyItemBought(98));
    stepSeconds(1.1);
    EXPECT_EQ(ItemMergeChest::count(2), 1);
    EXPECT_EQ(CoinBalance::count(), coins + 50000);
    EXPECT_EQ(MergeConfig::getRubies(), 65);
    // The popups are children of the map, not of the merge screen.
    auto* notice = map_->childAs<LayerMergeStoreNotice>("LayerMergeStoreComplete");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(LayerMergeStoreNotice::type, 2);
    auto* rubies = map_->childAs<LayerMergeRubyDone>("LayerMergeStoreCompleteRuby");
    ASSERT_NE(rubies, nullptr);
    EXPECT_EQ(rubies->countText()->text(), "65");
}

} // namespace
