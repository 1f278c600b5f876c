// The merge orders: the list drawn for the collection progress, its stored form and window, and
// the orders board's refresh and hand-in from the board and the storage.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/merge/ItemMergeOrder.h"
#include "src/core/LangText.h"
#include "src/merge/ItemMergeOrderIcon.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeOrders.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/LayerMergeStore.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

#include <string>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;
using Orders = LayerMergeOrders;

// Expected lists are written by hand and then loaded through the entry screen or loadOrders. A
// test that needs orders marks a level as seen first, since without a milestone none are drawn and
// the button stays locked.
class MergeOrdersTest : public MergeTest
{
protected:
    /// A stored list of the given orders inside a running window.
    static void storeOrders(const std::vector<MergeOrderData>& orders)
    {
        Store::shared().setString(Orders::kListKey, Orders::format(orders));
        // The end lies ahead, so a load keeps the list; an ended window would replace it with a
        // new draw.
        Store::shared().setInt(Orders::kEndKey, getGameTime() + 1000);
    }
    // Goes through the button on the entry screen, so a milestone must be reached before the
    // screen opens. The result is null when the board did not open, and the callers assert on it.
    LayerMergeOrders* openOrdersBoard(LayerMergeEntry* entry)
    {
        tapNode(entry->ordersButton()->button());
        stepFrames(2);
        auto* board = entry->childAs<LayerMergeOrders>(Orders::kNodeName);
        EXPECT_NE(board, nullptr);
        return board;
    }
};

TEST_F(MergeOrdersTest, TheFirstMilestoneMakesThreeOrdersWithTheSpecialOneInTheMiddle)
{
    Orders::generateOrders();
    EXPECT_TRUE(Orders::datas.empty()); // no milestone yet

    // Level 7 of a single chain is enough for the first milestone.
    LayerMergeCollection::markSeen(1, 7, true);
    // The orders are random, so the rules are checked over 20 draws.
    for (int run = 0; run < 20; ++run)
    {
        Orders::generateOrders();
        ASSERT_EQ(Orders::datas.size(), 3u);
        EXPECT_EQ(Orders::datas[0].firstLevel, 7);
        EXPECT_EQ(Orders::datas[2].firstLevel, 7);
        const MergeOrderData& special = Orders::datas[1];
        EXPECT_EQ(special.rewardItem, 35);
        // The special order's level follows its reward: two of item 35 ask for level 10, otherwise
        // level 9 is asked.
        EXPECT_EQ(special.firstLevel, special.rewardCount == 2 ? 10 : 9);
        EXPECT_TRUE(special.firstType == 7 || special.firstType == 8);
        for (const MergeOrderData& o : Orders::datas)
        {
            EXPECT_TRUE(Orders::isValidOrder(o));
            EXPECT_GE(o.secondLevel, 1);
            EXPECT_LE(o.secondLevel, 5);
        }
    }
    // Drawing also stores the list; no separate save is called here.
    EXPECT_EQ(Store::shared().getString(Orders::kListKey), Orders::format(Orders::datas));
}

TEST_F(MergeOrdersTest, SevenOrdersNeverAskForLevelsTwelveOrThirteen)
{
    // Level 14 raises the list from three orders to seven.
    LayerMergeCollection::markSeen(7, 14, true);
    int sevens = 0;
    int regular = 0;
    for (int run = 0; run < 60; ++run)
    {
        Orders::generateOrders();
        ASSERT_EQ(Orders::datas.size(), 7u);
        for (size_t i = 0; i < Orders::datas.size(); ++i)
        {
            // The special order sits at index 1 and has level rules of its own, so it is left out
            // of the count.
            if (i == 1)
                continue;
            const int level = Orders::datas[i].firstLevel;
            EXPECT_NE(level, 12);
            EXPECT_NE(level, 13);
            sevens += level == 7 ? 1 : 0;
            ++regular;
        }
    }
    // Level 7 comes up twice as often as each of the five others: 2/7 of the draws.
    EXPECT_GT(sevens, regular / 7);
    // 60 runs with 6 regular orders make 360 draws, of which about 103 should be level 7. The
    // limits, 51 and 180, lie far enough away that chance alone hardly reaches them.
    EXPECT_LT(sevens, regular / 2);
}

TEST_F(MergeOrdersTest, StoredListsLoadByWholeOrdersAndDamagedOnesAreRedrawn)
{
    LayerMergeCollection::markSeen(1, 7, true);
    struct Case
    {
        const char* name;
        std::string stored;
        size_t orders; // after the load
        bool kept;     // the stored orders are the ones loaded
    };
    // The text runs reward, count, first type, first level, second type, second level. This order
    // pays 4000 of item 11 for (3, 7) and (2, 2).
    const std::string order = "11*4000*3*7*2*2";
    // Six numbers make an order and three orders are the least that is accepted. 17 pieces fall
    // one short and are redrawn, 20 give three orders with two numbers left over. One bad order
    // spoils the whole list.
    const Case cases[] = {
        {"17 pieces are ignored", order + "*" + order + "*11*4000*3*7*2", 3, false},
        {"20 pieces give 3 orders", order + "*" + order + "*" + order + "*1*2", 3, true},
        {"a chain outside 1..29", order + "*" + order + "*11*4000*99*7*2*2", 3, false},
        {"a level above the chain's last", order + "*" + order + "*11*4000*3*40*2*2", 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties what the previous row loaded, so its orders cannot pass for this row's.
        Orders::datas.clear();
        Store::shared().setString(Orders::kListKey, c.stored);
        // With the window still running, only damage in the text can cause a new draw.
        Store::shared().setInt(Orders::kEndKey, getGameTime() + 1000);
        Orders::loadOrders();
        ASSERT_EQ(Orders::datas.size(), c.orders);
        // The struct's order differs from the text's: both types come before both levels, so the
        // 3, 2, 7, 2 here is 3*7*2*2 in the store.
        const MergeOrderData expected{11, 4000, 3, 2, 7, 2};
        // A redrawn list has the special order with reward 35 at index 1, so finding 11 there
        // shows that the stored list was kept.
        EXPECT_EQ(Orders::datas[2].rewardItem == 11 && Orders::datas[2].firstType == 3 &&
                      Orders::datas[2].firstLevel == 7 && Orders::datas[1].rewardItem == expected.rewardItem,
                  c.kept);
    }
}

TEST_F(MergeOrdersTest, AnEndedWindowDrawsANewListAndAClockSetBackOnlyRestartsIt)
{
    LayerMergeCollection::markSeen(1, 7, true);
    const std::vector<MergeOrderData> old = {{11, 1, 3, 2, 7, 2}, {11, 1, 3, 2, 7, 2}, {11, 1, 3, 2, 7, 2}};
    storeOrders(old);
    // Must follow storeOrders, which writes an end time in the future.
    Store::shared().setInt(Orders::kEndKey, getGameTime() - 100);
    Orders::loadOrders();
    EXPECT_EQ(Store::shared().getInt(Orders::kEndKey, 0), getGameTime() + Orders::kWindowSeconds);
    // The old list has reward 11 in the middle, where a drawn one has the special reward 35, so
    // the two can never be equal by chance.
    EXPECT_NE(Store::shared().getString(Orders::kListKey), Orders::format(old));

    storeOrders(old);
    Store::shared().setInt(Orders::kEndKey, getGameTime() + Orders::kWindowSeconds + 50);
    // An end 50 s further off than a whole window is cut to one window, so a clock set back cannot
    // make the player wait longer.
    EXPECT_EQ(Orders::getRefreshSecondsLeft(), Orders::kWindowSeconds);
    Orders::loadOrders();
    EXPECT_EQ(Store::shared().getString(Orders::kListKey), Orders::format(old));
}

TEST_F(MergeOrdersTest, TheButtonStaysLockedUntilTheFirstMilestone)
{
    // No level is marked as seen here, so there are no orders to show.
    LayerMergeEntry* entry = openEntry();
    ItemMergeOrderIcon* icon = entry->ordersButton();
    EXPECT_FALSE(icon->button()->isEnabled());
    EXPECT_TRUE(icon->lock()->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    touchTap(icon->button());
    EXPECT_EQ(entry->childByName(Orders::kNodeName), nullptr);
}

TEST_F(MergeOrdersTest, ARefreshCostsFiveHundredCoinsOrOpensTheStore)
{
    LayerMergeCollection::markSeen(1, 7, true);
    const std::vector<MergeOrderData> old = {{11, 1, 3, 2, 7, 2}, {11, 1, 3, 2, 7, 2}, {11, 1, 3, 2, 7, 2}};
    storeOrders(old);
    // One coin short of the price. The test after it has exactly 500, so both sides of the limit
    // are covered.
    Store::shared().setInt("gold_count", 499);
    LayerMergeEntry* entry = openEntry();
    LayerMergeOrders* board = openOrdersBoard(entry);
    ASSERT_NE(board, nullptr);
    // A card counts as shown only if its parent is visible too; for an order that does not exist
    // it is the parent that is hidden.
    EXPECT_TRUE(board->card(2)->isVisible() && board->card(2)->parent()->isVisible());
    EXPECT_FALSE(board->card(3)->parent()->isVisible());
    touchTap(board->refreshButton());
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), 499);
    // The refused refresh must leave both the coins and the orders as they were.
    EXPECT_EQ(Store::shared().getString(Orders::kListKey), Orders::format(old));
    closePopup(entry, LayerMergeStore::kNodeName); // nothing bought there

    Store::shared().setInt("gold_count", 500);
    touchTap(board->refreshButton());
    EXPECT_EQ(CoinBalance::count(), 0);
    EXPECT_NE(Store::shared().getString(Orders::kListKey), Orders::format(old));
}

TEST_F(MergeOrdersTest, AHandInTakesTheBoardsItemAndTheStoragesAndPays)
{
    LayerMergeCollection::markSeen(1, 7, true);
    // Order 0 asks for (3, 7) and (2, 5): the first is on the board, the second in the storage.
    storeOrders({{11, 4000, 3, 2, 7, 5}, {4, 2, 8, 1, 9, 1}, {11, 1, 4, 1, 7, 1}});
    // The storage text is pairs of type and level: (2, 5) in slot 0, then two empty slots.
    Store::shared().setString("merge_storage", "2*5*0*0*0*0");
    storePlate({{{4, 4}, {3, 7}}});
    Store::shared().setInt("gold_count", 100);
    LayerMergeEntry* entry = openEntry();
    // The badge already counts board and storage together, as neither holds the whole order alone.
    EXPECT_TRUE(entry->ordersButton()->badge()->isVisible());
    LayerMergeOrders* board = openOrdersBoard(entry);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Orders::datas[0].isReady());
    touchTap(board->card(0)->button());
    // Reward 11 is paid in coins: the 100 held and the order's 4000.
    EXPECT_EQ(CoinBalance::count(), 4100);
    EXPECT_TRUE(entry->board()->itemAt(4, 4)->isEmpty());
    // Reads the storage again from the store, so the check covers what was saved and not only what
    // is in memory.
    LayerMergeStorage::load();
    EXPECT_EQ(LayerMergeStorage::slotItem(0), MergeItemData{});
    // The hand-in recounts what is held, which makes the order unready and hides the badge.
    // Without that the same order could be tapped again on old counts.
    EXPECT_EQ(Orders::datas[0].firstOwned, 0);
    EXPECT_EQ(Orders::datas[0].secondOwned, 0);
    EXPECT_FALSE(entry->ordersButton()->badge()->isVisible());
    // The order stays on offer.
    EXPECT_EQ(Orders::datas.size(), 3u);
    EXPECT_EQ(Orders::datas[0].rewardCount, 4000);
}

TEST_F(MergeOrdersTest, AnOrderAskingForOneItemTwiceNeedsTwoAndPaysOnce)
{
    LayerMergeCollection::markSeen(1, 7, true);
    // A stored list whose order 0 asks for (3, 7) twice; one is on the board.
    storeOrders({{11, 4000, 3, 3, 7, 7}, {4, 2, 8, 1, 9, 1}, {11, 1, 4, 1, 7, 1}});
    storePlate({{{4, 4}, {3, 7}}});
    Store::shared().setInt("gold_count", 100);
    LayerMergeEntry* entry = openEntry();
    // One (3, 7) must not count for both halves of the order.
    EXPECT_FALSE(entry->ordersButton()->badge()->isVisible());
    LayerMergeOrders* board = openOrdersBoard(entry);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(Orders::datas[0].isReady());
    touchTap(board->card(0)->button());
    stepFrames(30);
    EXPECT_EQ(CoinBalance::count(), 100);
    EXPECT_EQ(entry->board()->itemAt(4, 4)->item(), (MergeItemData{3, 7}));
    EXPECT_EQ(entry->childByName(Orders::kNodeName), nullptr); // closed as a card not ready

    // With the second one in the storage both are taken and the reward is paid once.
    Store::shared().setString("merge_storage", "3*7*0*0*0*0");
    // The text was changed directly, so the storage has to load it before the counts can include
    // the second item.
    LayerMergeStorage::load();
    // Saving the board is what makes the orders count again, now with the item in the storage.
    entry->board()->save();
    board = openOrdersBoard(entry);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Orders::datas[0].isReady());
    touchTap(board->card(0)->button());
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), 4100);
    EXPECT_TRUE(entry->board()->itemAt(4, 4)->isEmpty());
    // One came from the board and one from the storage; taking only the first would leave a 1
    // here.
    EXPECT_EQ(LayerMergeStorage::countItem(3, 7), 0);
    EXPECT_FALSE(Orders::datas[0].isReady());
}

TEST_F(MergeOrdersTest, AHandInWhoseItemIsGonePaysNothing)
{
    LayerMergeCollection::markSeen(1, 7, true);
    storeOrders({{11, 4000, 3, 2, 7, 5}, {4, 2, 8, 1, 9, 1}, {11, 1, 4, 1, 7, 1}});
    // Both items lie on the board when the screen opens, so the order starts out ready.
    storePlate({{{4, 4}, {3, 7}}, {{5, 4}, {2, 5}}});
    Store::shared().setInt("gold_count", 100);
    LayerMergeEntry* entry = openEntry();
    LayerMergeOrders* board = openOrdersBoard(entry);
    ASSERT_NE(board, nullptr);
    // The second item leaves the board without a save, so the counts are stale.
    entry->board()->itemAt(5, 4)->clear();
    // Still ready by the old counts. The hand-in therefore has to look for the items themselves.
    ASSERT_TRUE(Orders::datas[0].isReady());
    touchTap(board->card(0)->button());
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), 100);
    // The item that is still there stays on the board, so both are looked for before either is
    // taken.
    EXPECT_EQ(entry->board()->itemAt(4, 4)->item(), (MergeItemData{3, 7}));
    EXPECT_FALSE(Orders::datas[0].isReady());
    EXPECT_NE(entry->childByName(Orders::kNodeName), nullptr); // not closed: the counts were refreshed
}

TEST_F(MergeOrdersTest, ASpecialRewardNeedsRoomForItsItems)
{
    LayerMergeCollection::markSeen(1, 7, true);
    storeOrders({{11, 1, 4, 1, 7, 1}, {36, 2, 7, 2, 11, 3}, {11, 1, 4, 1, 7, 1}});
    // The last argument fills other cells. Together with the two items asked for, that leaves one
    // cell free for a reward of two.
    storePlate({{{0, 6}, {7, 11}}, {{1, 6}, {2, 3}}}, LayerMergeBoard::kUsableCells - 3);
    LayerMergeEntry* entry = openEntry();
    LayerMergeOrders* board = openOrdersBoard(entry);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(entry->board()->countFreeCells(), 1);
    ASSERT_TRUE(Orders::datas[1].isReady());
    touchTap(board->card(1)->button());
    EXPECT_EQ(ItemMergeTips::contentString, LangText::getStringById(423));
    // Refused before anything is taken. The two cells that the hand-in itself would free do not
    // count as room, otherwise one free cell would have been enough.
    EXPECT_EQ(entry->board()->itemAt(0, 6)->item(), (MergeItemData{7, 11}));

    // With two free cells both wild items land on the board, and only there.
    entry->board()->removeItemAt(2, 0);
    touchTap(board->card(1)->button());
    int wild = 0;
    // Reward 36 with count 2 arrives as two items (24, 4). Their cells are not fixed, so the whole
    // board is searched.
    for (int row = 0; row < LayerMergeBoard::kRows; ++row)
        for (int col = 0; col < LayerMergeBoard::kCols; ++col)
            wild += entry->board()->itemAt(col, row)->item() == MergeItemData{24, 4} ? 1 : 0;
    EXPECT_EQ(wild, 2);
    // Nothing may also wait in the list of items to add later, or the reward would arrive twice.
    EXPECT_TRUE(MergeConfig::getPlateAddItems().empty());
    // The saved plate has two numbers for each cell. A value in the first cell shows that the
    // board was written to the store.
    EXPECT_NE(savedPlate()[size_t(2 * (0 * 9 + 0))], 0);
}

} // namespace
