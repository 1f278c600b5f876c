// The merge storage: its stored slots read safely, the slot prices, buying slots in the window,
// and a generator parked and taken back onto the board with its state.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/merge/ItemMergeStorageButton.h"
#include "src/core/ItemMergeTips.h"
#include "src/merge/ItemMergeStorageSlot.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/NodeMergeItem.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPanel.h"

#include <string>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;
using Storage = LayerMergeStorage;

// These tests drive the storage from two sides: its static functions over the stored strings, and
// the window that the merge screen's storage button opens. Most write the store first, then act,
// then call load() so that the checks read what was stored and not lists left in memory. The items
// are held as type and level pairs joined by stars, with a second string for the generator state
// of the same slots. Tests that need a board store its plate before the merge screen is opened.
class MergeStorageTest : public MergeTest
{
protected:
    // Opens the window through the real button. When no window appears the failure is recorded and
    // null returned, so callers assert on the result before using it.
    LayerMergeStorage* openStorage(LayerMergeEntry* entry)
    {
        tapNode(entry->storageButton()->button());
        stepFrames(2);
        auto* window = entry->childAs<LayerMergeStorage>(Storage::kNodeName);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // The scroll list names its items by slot index. A missing index gives null, which the tests
    // also use to prove that a slot is not shown.
    static ItemMergeStorageSlot* slotWidget(LayerMergeStorage* window, int i)
    {
        return dynamic_cast<ItemMergeStorageSlot*>(window->scroll()->item(std::to_string(i)));
    }
};

TEST_F(MergeStorageTest, StoredSlotsLoadInPairsAndLongerListsStayInRange)
{
    struct Case
    {
        const char* name;
        const char* items;
        const char* birth;
        int slots;
        MergeItemData slot0;
        int charges0;
    };
    // In the first case "7*2*0*0*3" gives the pairs (7, 2) and (0, 0), and the 3 has no partner.
    // In the last case x and y give an empty slot 0 instead of stopping the load.
    const Case cases[] = {
        {"an odd last piece is ignored", "7*2*0*0*3", "", 3, {7, 2}, 0},
        {"a short birth tail is ignored", "5*3", "1*2*0*4*5*9", 3, {5, 3}, 1},
        {"ten pairs with three slots", "1*1*2*2*3*3*4*4*5*5*6*6*7*7*8*8*9*9*10*10", "", 3, {1, 1}, 0},
        {"not numbers", "x*y*4*4", "a*b", 3, {}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both strings are written for every case, so no birth data of the case before is left to
        // be loaded.
        Store::shared().setString("merge_storage", c.items);
        Store::shared().setString("merge_storage_birth", c.birth);
        Storage::load();
        EXPECT_EQ(Storage::getSlotCount(), c.slots);
        EXPECT_EQ(Storage::slotItem(0), c.slot0);
        EXPECT_EQ(Storage::slotField(Storage::birthCount, 0), c.charges0);
        // Index 50 lies past the three slots and -1 before them: both answer with an empty value.
        EXPECT_EQ(Storage::slotField(Storage::birthCount, 50), 0);
        EXPECT_EQ(Storage::slotItem(-1), MergeItemData{});
    }
    // Items past the owned slots are neither held nor counted.
    Store::shared().setString("merge_storage", "1*1*2*2*3*3*4*4*5*5");
    EXPECT_EQ(Storage::countItem(5, 5), 0);
    EXPECT_FALSE(Storage::takeItem(5, 5));
    // Emptied first, so the size counts only what the storage adds: the three pairs that fit its
    // slots.
    LayerMergeBoard::itemDatas.clear();
    Storage::addToCensus();
    EXPECT_EQ(LayerMergeBoard::itemDatas.size(), 3u);
    // The slot count is held to 3..100.
    Store::shared().setInt(Storage::kCountKey, 500);
    EXPECT_EQ(Storage::getSlotCount(), 100);
    Store::shared().setInt(Storage::kCountKey, -5);
    EXPECT_EQ(Storage::getSlotCount(), 3);
}

TEST_F(MergeStorageTest, SlotPricesRiseByGroupsOfSeven)
{
    // Slot 3 is the first one with a price, as three slots are owned from the start. Slots 18 to
    // 24 form one group of seven, and the price drops from 5000000 at 24 to 2000000 at 25, so it
    // does not rise across every group border.
    const std::pair<int, int> prices[] = {{-1, 0},       {0, 0},        {3, 100},      {4, 500},      {17, 500000},
                                          {18, 1000000}, {24, 5000000}, {25, 2000000}, {99, 36000000}};
    for (const auto& [slot, price] : prices)
        EXPECT_EQ(Storage::getSlotPrice(slot), price) << slot;
}

TEST_F(MergeStorageTest, TheWindowSellsTheNextSlotForItsPrice)
{
    // Exactly the price of slots 3 and 4: 600 - 100 = 500, then 500 - 500 = 0, which leaves
    // nothing for slot 5.
    Store::shared().setInt("gold_count", 600);
    LayerMergeEntry* entry = openEntry();
    LayerMergeStorage* window = openStorage(entry);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->scroll()->innerSize().height, 430.0f);
    // One slot past the owned ones is offered. Buying it takes its buy button away and brings up
    // the next.
    ASSERT_NE(slotWidget(window, 3), nullptr);
    EXPECT_EQ(slotWidget(window, 4), nullptr);
    EXPECT_TRUE(slotWidget(window, 3)->buyButton()->isVisible());
    touchTap(slotWidget(window, 3)->buyButton());
    EXPECT_EQ(Storage::getSlotCount(), 4);
    EXPECT_EQ(CoinBalance::count(), 500);
    ASSERT_NE(slotWidget(window, 4), nullptr);
    EXPECT_FALSE(slotWidget(window, 3)->buyButton()->isVisible());
    touchTap(slotWidget(window, 4)->buyButton());
    EXPECT_EQ(Storage::getSlotCount(), 5);
    EXPECT_EQ(CoinBalance::count(), 0);
    // Short of coins the coin store is asked for and nothing changes.
    touchTap(slotWidget(window, 5)->buyButton());
    EXPECT_EQ(Storage::getSlotCount(), 5);
    // The count goes straight into the store, and adding zero slots then makes the open window fit
    // its list to 18 slots without a purchase.
    Store::shared().setInt(Storage::kCountKey, 18);
    Storage::addSlots(0);
    EXPECT_EQ(window->scroll()->innerSize().height, 524.0f);
}

TEST_F(MergeStorageTest, AGeneratorComesBackWithItsStateAndIsSavedAtOnce)
{
    storePlate({{{2, 2}, {17, 1}}});
    LayerMergeEntry* entry = openEntry();
    LayerMergeBoard* board = entry->board();
    NodeMergeItem* generator = board->itemAt(2, 2);
    const int end = getGameTime() + 500;
    // No charges and a cool-down ending in 500 seconds: the two values that must survive the way
    // into the slot and back.
    generator->setGeneratorState(false, 0, end, false, 0, 0);
    // Stored before the cell is cleared, because the state is taken from the board's own item.
    ASSERT_TRUE(Storage::storeItem(generator));
    board->removeItemAt(2, 2);
    Storage::load();
    EXPECT_EQ(Storage::slotItem(0), (MergeItemData{17, 1}));
    EXPECT_EQ(Storage::slotField(Storage::birthRefreshEndTime, 0), end);

    LayerMergeStorage* window = openStorage(entry);
    ASSERT_NE(window, nullptr);
    touchTap(slotWidget(window, 0)->slotButton());
    // The generator lands on (0, 0), not on its former cell (2, 2).
    NodeMergeItem* back = board->itemAt(0, 0);
    EXPECT_EQ(back->item(), (MergeItemData{17, 1}));
    EXPECT_EQ(back->charges(), 0);
    EXPECT_EQ(back->coolDownEnd(), end);
    // On the stored board and out of the stored slot at once.
    EXPECT_EQ(savedPlate()[0], 17);
    // rfind from position 0 can only match at the start, so this checks that the string begins
    // with an empty first slot.
    EXPECT_EQ(Store::shared().getString("merge_storage").rfind("0*0", 0), 0u);
}

TEST_F(MergeStorageTest, AFullBoardKeepsTheItemInItsSlot)
{
    Store::shared().setString("merge_storage", "5*3");
    // As many fillers as there are usable cells, so the tapped item finds no free one.
    storePlate({}, LayerMergeBoard::kUsableCells);
    LayerMergeEntry* entry = openEntry();
    LayerMergeStorage* window = openStorage(entry);
    ASSERT_NE(window, nullptr);
    touchTap(slotWidget(window, 0)->slotButton());
    EXPECT_EQ(ItemMergeTips::contentString, LangText::getStringById(423));
    // Loaded again to show that the item is still in the stored string and not just in memory.
    Storage::load();
    EXPECT_EQ(Storage::slotItem(0), (MergeItemData{5, 3}));
}

} // namespace
