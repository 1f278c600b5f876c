// The merge board's plate popup and single-reward popup: waiting items placed as far as the free
// cells go, each leaving the stored list as it lands, and a reward granted at its claim.

#include "src/core/CoinBalance.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeBuildAddPopup.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/LayerMergeRewardList.h"
#include "src/merge/MergeConfig.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

#include <vector>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

// The tests read both sides of a placement: the board's cells through this helper, and the stored
// waiting list through MergeConfig::getPlateAddItems().
class MergePopupTest : public MergeTest
{
protected:
    // Compares type and level in every cell, so a result of 1 shows that an item landed and also
    // that it was not placed twice. itemAt() is dereferenced unchecked, so it must return an
    // object for each cell.
    static int countOnBoard(const LayerMergeBoard* board, MergeItemData item)
    {
        int n = 0;
        for (int row = 0; row < LayerMergeBoard::kRows; ++row)
            for (int col = 0; col < LayerMergeBoard::kCols; ++col)
                n += board->itemAt(col, row)->item() == item ? 1 : 0;
        return n;
    }
};

TEST_F(MergePopupTest, ThePlatePopupPlacesAsManyAsTheFreeCellsAndKeepsTheRest)
{
    // Three different items, so each can be counted on its own and the one left over is
    // identifiable.
    for (const MergeItemData item : {MergeItemData{9, 2}, MergeItemData{10, 3}, MergeItemData{11, 4}})
        MergeConfig::addItemsToPlate(item.type, item.level);
    // Two cells stay free for three waiting items: the popup shows two icons, and {11, 4}, added
    // last, has no place.
    storePlate({}, LayerMergeBoard::kUsableCells - 2);
    LayerMergeEntry* entry = openEntry();
    auto* popup = entry->childAs<LayerMergeBuildAddPopup>(LayerMergeBuildAddPopup::kNodeName);
    ASSERT_NE(popup, nullptr); // the board opened it
    EXPECT_EQ(popup->icons().size(), 2u);
    // Long enough for both items to land, but short enough that the popup still exists, as the
    // pointer is used again below.
    stepSeconds(1.7);
    EXPECT_EQ(countOnBoard(entry->board(), {9, 2}), 1);
    EXPECT_EQ(countOnBoard(entry->board(), {10, 3}), 1);
    EXPECT_EQ(MergeConfig::getPlateAddItems(), (std::vector<MergeItemData>{{11, 4}}));
    // Closed before its last step, the popup leaves exactly the unplaced item waiting.
    popup->removeFromParent();
    // Gives any step still pending after the removal time to run; it must neither place nor drop
    // {11, 4}.
    stepSeconds(1.0);
    EXPECT_EQ(MergeConfig::getPlateAddItems(), (std::vector<MergeItemData>{{11, 4}}));
}

TEST_F(MergePopupTest, ItemsAddedWhileThePopupRunsStayWaiting)
{
    MergeConfig::addItemsToPlate(9, 2);
    storePlate({});
    LayerMergeEntry* entry = openEntry();
    ASSERT_NE(entry->childByName(LayerMergeBuildAddPopup::kNodeName), nullptr);
    // Added once the popup is already open. The board has room for it, yet it must stay in the
    // list because the popup places only what it opened with.
    MergeConfig::addItemsToPlate(12, 1);
    stepSeconds(2.2);
    EXPECT_EQ(countOnBoard(entry->board(), {9, 2}), 1);
    EXPECT_EQ(MergeConfig::getPlateAddItems(), (std::vector<MergeItemData>{{12, 1}}));
    EXPECT_EQ(entry->childByName(LayerMergeBuildAddPopup::kNodeName), nullptr);
}

TEST_F(MergePopupTest, ARewardIsGrantedAtItsClaim)
{
    int completed = 0;
    eng::Notifications::instance().addObserver(scene(), LayerMergeRewardList::kCompleteNotification,
                                               [&completed] { ++completed; });
    LayerMergeRewardList* reward = LayerMergeRewardList::create();
    scene()->addChild(reward, 0, LayerMergeRewardList::kNodeName);
    reward->setReward(GameItem::MergeType26Level4, 2);
    reward->claim();
    // A repeated claim must grant nothing: two claims of 2 would otherwise leave four entries.
    reward->claim();
    // Read before any frame is stepped, so the grant comes from claim() itself and not from the
    // animation. A count of 2 becomes two separate entries.
    EXPECT_EQ(MergeConfig::getPlateAddItems(), (std::vector<MergeItemData>{{26, 4}, {26, 4}}));
    stepSeconds(1.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene()->childByName(LayerMergeRewardList::kNodeName), nullptr);

    // An item that stands for no merge item goes to the item store.
    const int coins = CoinBalance::count();
    LayerMergeRewardList* coinsReward = LayerMergeRewardList::create();
    scene()->addChild(coinsReward, 0, LayerMergeRewardList::kNodeName);
    coinsReward->setReward(GameItem::Coins, 300);
    coinsReward->claim();
    EXPECT_EQ(CoinBalance::count(), coins + 300);
}

} // namespace
