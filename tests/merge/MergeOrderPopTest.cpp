// The second season's order popup: the stored list read safely (too many orders, too many items,
// bad items, numbers that run out), the stored form, the random orders, the sort, and the hand-in
// that takes and pays only when every item is held now.

#include "src/core/CoinBalance.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeOrderPopIcon.h"
#include "src/merge/LayerMergeOrderPop.h"
#include "src/merge/LayerMergeStorage.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeOrderPopRow.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

#include <set>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

class MergeOrderPopTest : public MergeTest
{
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        MergeConfig::seasonForTests = 1;
        LayerMergeOrderPop::datas.clear();
    }
    void TearDown() override
    {
        LayerMergeOrderPop::datas.clear();
        MergeTest::TearDown();
    }
    static MergeOrderPopData order(int reward, int count, std::vector<MergeItemCountData> items)
    {
        return {GameItem(reward), count, std::move(items)};
    }
};

TEST_F(MergeOrderPopTest, StoredListsLoadOnlyTheOrdersThatFit)
{
    struct Case
    {
        const char* name;
        std::string stored;
        std::vector<MergeOrderPopData> loaded;
    };
    const Case cases[] = {
        {"one order", "1*38*1*1*5*4*0", {order(38, 1, {{5, 4, 0}})}},
        {"a bad type drops its order", "2*38*1*1*99*4*0*48*6*1*5*4*0", {order(48, 6, {{5, 4, 0}})}},
        {"four items drop their order", "2*38*1*4*1*4*0*2*4*0*3*4*0*5*4*0*48*6*1*5*4*0", {order(48, 6, {{5, 4, 0}})}},
        // One held (5, 4) would pass the hand-in's check for both and pay for half the items.
        {"a repeated item drops its order", "2*45*10*2*5*4*0*5*4*0*48*6*1*5*4*0", {order(48, 6, {{5, 4, 0}})}},
        {"numbers running out drop the rest", "3*38*1*1*5*4*0*48*6*2*5*4*0", {order(38, 1, {{5, 4, 0}})}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Store::shared().setString(LayerMergeOrderPop::kStoreKey, c.stored);
        LayerMergeOrderPop::loadOrders();
        EXPECT_EQ(LayerMergeOrderPop::datas, c.loaded);
    }
    // A list claiming 40 orders keeps the twelve that fit, and saves them in the stored form.
    std::string forty = "40";
    for (int i = 0; i < 40; ++i)
        forty += "*38*1*1*5*4*0";
    Store::shared().setString(LayerMergeOrderPop::kStoreKey, forty);
    LayerMergeOrderPop::loadOrders();
    EXPECT_EQ(LayerMergeOrderPop::datas.size(), 12u);
    LayerMergeOrderPop::datas.resize(1);
    LayerMergeOrderPop::saveOrders();
    EXPECT_EQ(Store::shared().getString(LayerMergeOrderPop::kStoreKey), "1*38*1*1*5*4*0");

    // Nothing usable stored: a fresh list of four orders (no collection progress).
    Store::shared().setString(LayerMergeOrderPop::kStoreKey, "1*38*1*1*99*4*0");
    LayerMergeOrderPop::loadOrders();
    EXPECT_EQ(LayerMergeOrderPop::datas.size(), 4u);
    EXPECT_EQ(LayerMergeOrderPop::orderCount(), 4);
}

TEST_F(MergeOrderPopTest, RandomOrdersAskForDistinctChainsThatReachTheirLevels)
{
    for (int k = 0; k < 300; ++k)
    {
        const MergeOrderPopData o = LayerMergeOrderPop::makeRandomOrder();
        ASSERT_GE(o.items.size(), 1u);
        ASSERT_LE(o.items.size(), 3u);
        std::set<int> chains;
        for (const MergeItemCountData& i : o.items)
        {
            EXPECT_GE(NodeMergeItem::getMaxLevel(i.type), i.level);
            EXPECT_LE(i.type, NodeMergeItem::getUnlockedChainCount());
            chains.insert(i.type);
        }
        EXPECT_EQ(chains.size(), o.items.size());
    }
}

TEST_F(MergeOrderPopTest, CompleteOrdersMovePastIncompleteOnes)
{
    const auto c = order(38, 1, {{5, 4, 1}});
    const auto i1 = order(48, 1, {{5, 4, 0}});
    const auto i2 = order(48, 2, {{5, 4, 0}});
    const auto i3 = order(48, 3, {{5, 4, 0}});
    LayerMergeOrderPop::datas = {c, i1, i2, i3};
    LayerMergeOrderPop::sortOrders();
    EXPECT_EQ(LayerMergeOrderPop::datas, (std::vector<MergeOrderPopData>{i3, c, i1, i2}));
}

TEST_F(MergeOrderPopTest, AHandInTakesAndPaysOnlyWhenEveryItemIsHeld)
{
    LayerMergeEntry* entry = openEntry();
    (void)entry;
    LayerMergeBoard* board = LayerMergeBoard::instance;
    ASSERT_NE(board, nullptr);
    // Empty the board's cells that hold the items asked for, then hold one on the board only.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 7; ++row)
            board->removeItemAt(col, row);
    ASSERT_TRUE(board->placeInFirstFreeCell(5, 4, 0, 0, 0, 0, 0));
    LayerMergeOrderPop::datas = {order(45, 10, {{5, 4, 1}, {3, 5, 1}}), order(48, 6, {{6, 3, 0}})};
    LayerMergeOrderPop::saveOrders(); // the orders button reloads the stored list at board changes
    const int chests = MergeConfig::get(EMergeConfig::WaitingChests0);

    // (3, 5) is gone although its count says held: nothing taken, nothing paid.
    EXPECT_FALSE(LayerMergeOrderPop::handIn(0));
    EXPECT_EQ(board->countItem(5, 4), 1);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::WaitingChests0), chests);
    EXPECT_EQ(LayerMergeOrderPop::datas.size(), 2u);

    // With (3, 5) in the storage, both are taken (board first, then storage) and the chests paid.
    ASSERT_TRUE(board->placeInFirstFreeCell(3, 5, 0, 0, 0, 0, 0));
    ASSERT_TRUE(LayerMergeStorage::storeItem(board->itemAt(1, 0)));
    board->removeItemAt(1, 0);
    ASSERT_EQ(LayerMergeStorage::countItem(3, 5), 1);
    LayerMergeOrderPop::loadOrders(); // recounted: the complete order sorts behind the other
    ASSERT_EQ(LayerMergeOrderPop::datas.size(), 2u);
    ASSERT_EQ(LayerMergeOrderPop::datas[1].rewardCount, 10);
    const MergeOrderPopData second = LayerMergeOrderPop::datas[0];
    EXPECT_TRUE(LayerMergeOrderPop::handIn(1));
    EXPECT_EQ(board->countItem(5, 4), 0);
    EXPECT_EQ(LayerMergeStorage::countItem(3, 5), 0);
    EXPECT_EQ(MergeConfig::get(EMergeConfig::WaitingChests0), chests + 10);
    // The order is replaced at the front; the list keeps its length and is stored at once.
    ASSERT_EQ(LayerMergeOrderPop::datas.size(), 2u);
    EXPECT_EQ(LayerMergeOrderPop::datas[1], second);
    const std::vector<MergeOrderPopData> now = LayerMergeOrderPop::datas;
    LayerMergeOrderPop::datas.clear();
    LayerMergeOrderPop::loadOrders();
    EXPECT_EQ(LayerMergeOrderPop::datas.size(), 2u);
    EXPECT_EQ(LayerMergeOrderPop::datas[0].rewardItem, now[0].rewardItem);
}

TEST_F(MergeOrderPopTest, TheButtonOpensThePopupWhoseRowsShowTheOrders)
{
    Store::shared().setString(LayerMergeOrderPop::kStoreKey, "2*38*1*1*5*4*0*48*6*2*6*3*0*2*4*0");
    LayerMergeEntry* entry = openEntry();
    ItemMergeOrderPopIcon* icon = entry->orderPopButton();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(entry->childByName(ItemMergeOrderPopIcon::kNodeName), icon);
    EXPECT_FALSE(icon->badge()->isVisible());
    touchTap(icon->button());
    auto* popup = entry->childAs<LayerMergeOrderPop>(getTableString(LayerMergeOrderPop::kNameEntry));
    ASSERT_NE(popup, nullptr);
    stepFrames(30);
    EXPECT_TRUE(popup->row(0)->rowNode()->isVisible());
    EXPECT_TRUE(popup->row(1)->rowNode()->isVisible());
    EXPECT_FALSE(popup->row(2)->rowNode()->isVisible());
    EXPECT_TRUE(popup->row(1)->slot(1)->isVisible());
    EXPECT_FALSE(popup->row(1)->slot(2)->isVisible());
    EXPECT_FALSE(popup->row(0)->completeButton()->isEnabled());

    // The refresh costs 6,000 coins.
    Store::shared().setInt("gold_count", 6000);
    touchTap(popup->refreshButton());
    EXPECT_EQ(CoinBalance::count(), 0);
    EXPECT_EQ(LayerMergeOrderPop::datas.size(), 4u);
    EXPECT_TRUE(popup->row(3)->rowNode()->isVisible());
}

} // namespace

namespace
{

class MergeSeasonOneScreenTest : public testing_support::MergeTest
{
};

TEST_F(MergeSeasonOneScreenTest, TheScreenTakesTheOrderPopupButtonAndTheMergeStore)
{
    for (int season : {0, 1})
    {
        SCOPED_TRACE(season);
        MergeConfig::seasonForTests = season;
        LayerMergeEntry* entry = openEntry();
        EXPECT_EQ(entry->orderPopButton() != nullptr, season == 1);
        EXPECT_EQ(entry->ordersButton() != nullptr, season == 0);
        auto* store = dynamic_cast<eng::ui::Button*>(entry->seekByName(getTableString(327)));
        ASSERT_NE(store, nullptr);
        touchTap(store);
        eng::Node* opened = entry->childByName(LayerMergeStore::kNodeName);
        ASSERT_NE(opened, nullptr);
        EXPECT_STREQ(opened->typeName(), season == 1 ? "LayerMergeStore" : "LayerMergeStoreSeaside");
        entry->removeFromParent();
        stepFrames(1);
        LayerMergeOrderPop::datas.clear();
    }
}

} // namespace
