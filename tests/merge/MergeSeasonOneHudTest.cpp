// The second season's merge screen: the rubies counter and the ruby market's button (and neither
// in the first season), the info buttons of the ruby market and of the order popup's rows, and
// the flights of an order's rubies and coins, which only show what the hand-in paid.

#include "src/core/CoinBalance.h"
#include "src/core/NodeCoins.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/merge/ItemMergeRubyCount.h"
#include "src/merge/ItemMergeRubyMarketButton.h"
#include "src/merge/LayerMergeItemBirthInfo.h"
#include "src/merge/LayerMergeItemInfo.h"
#include "src/merge/LayerMergeOrderPop.h"
#include "src/merge/LayerMergeRubyMarket.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeOrderPopRow.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

constexpr const char* kRubyCountPath = "SceneMerge/MergeRoot/Root/panel_47/RubyCountHolder";
constexpr const char* kMarketButtonPath = "SceneMerge/MergeRoot/Root/panel_44/n1569/RubyMarketHolder";

class MergeSeasonOneHudTest : public MergeTest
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

    /// The screen with an empty board but for the items given, each on the first free cell.
    LayerMergeEntry* openEntryHolding(std::initializer_list<MergeItemData> items)
    {
        LayerMergeEntry* entry = openEntry();
        LayerMergeBoard* board = entry->board();
        for (int col = 0; col < LayerMergeBoard::kCols; ++col)
            for (int row = 0; row < LayerMergeBoard::kRows; ++row)
                board->removeItemAt(col, row);
        for (const MergeItemData& item : items)
            EXPECT_TRUE(board->placeInFirstFreeCell(item.type, item.level, 0, 0, 0, 0, 0));
        return entry;
    }

    /// The order popup over the screen, holding the given orders (stored, as the button reloads them).
    LayerMergeOrderPop* openOrders(LayerMergeEntry* entry, std::vector<MergeOrderPopData> orders)
    {
        LayerMergeOrderPop::datas = std::move(orders);
        LayerMergeOrderPop::saveOrders();
        auto* popup = LayerMergeOrderPop::create();
        entry->addChild(popup, 0, getTableString(LayerMergeOrderPop::kNameEntry));
        stepFrames(30);
        return popup;
    }
};

TEST_F(MergeSeasonOneHudTest, OnlyTheSecondSeasonHasTheRubiesCounterAndTheMarketButton)
{
    for (int season : {0, 1})
    {
        SCOPED_TRACE(season);
        MergeConfig::seasonForTests = season;
        LayerMergeEntry* entry = openEntry();
        EXPECT_EQ(entry->rubyCount() != nullptr, season == 1);
        EXPECT_EQ(entry->rubyMarketButton() != nullptr, season == 1);
        EXPECT_EQ(entry->childByName(ItemMergeRubyCount::kNodeName) != nullptr, season == 1);
        EXPECT_EQ(entry->childByName(ItemMergeRubyMarketButton::kNodeName) != nullptr, season == 1);
        // Their places in the layout show only with them.
        EXPECT_EQ(find(kRubyCountPath)->isVisible(), season == 1);
        EXPECT_EQ(find(kMarketButtonPath)->isVisible(), season == 1);
        entry->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MergeSeasonOneHudTest, TheCounterShowsTheRubiesWithSeparatorsAndOpensTheMergeStore)
{
    MergeConfig::addRubies(1234567);
    LayerMergeEntry* entry = openEntry();
    ItemMergeRubyCount* counter = entry->rubyCount();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->countText()->text(), "1,234,567");
    // Every change of the balance posts "ruby_count_change", which the counter follows.
    MergeConfig::addRubies(-1234000);
    EXPECT_EQ(counter->countText()->text(), "567");
    EXPECT_EQ(MergeConfig::get(EMergeConfig::Rubies), 567);

    tapNode(counter->button());
    stepFrames(2);
    eng::Node* store = entry->childByName(LayerMergeStore::kNodeName);
    ASSERT_NE(store, nullptr);
    EXPECT_STREQ(store->typeName(), "LayerMergeStore");
    // The counter only greys while pressed; it keeps its size.
    EXPECT_FLOAT_EQ(counter->button()->scale(), 1.0f);

    // A change after the screen left reaches no counter.
    entry->removeFromParent();
    stepFrames(1);
    MergeConfig::addRubies(5);
    EXPECT_EQ(MergeConfig::getRubies(), 572);
}

TEST_F(MergeSeasonOneHudTest, TheMarketButtonOpensTheRubyMarketOnce)
{
    LayerMergeEntry* entry = openEntry();
    ItemMergeRubyMarketButton* button = entry->rubyMarketButton();
    ASSERT_NE(button, nullptr);
    touchTap(button->button());
    stepFrames(2);
    auto* market = entry->childAs<LayerMergeRubyMarket>(LayerMergeRubyMarket::kNodeName);
    ASSERT_NE(market, nullptr);
    tapNode(button->button()); // now under the market's dim
    stepFrames(1);
    EXPECT_EQ(entry->childAs<LayerMergeRubyMarket>(LayerMergeRubyMarket::kNodeName), market);
}

TEST_F(MergeSeasonOneHudTest, TheMarketsInfoButtonsShowTheirOffersItem)
{
    LayerMergeEntry* entry = openEntry();
    auto* market = LayerMergeRubyMarket::create();
    entry->addChild(market, 0, LayerMergeRubyMarket::kNodeName);
    stepFrames(1);
    const auto offers = MergeConfig::getRubyMarketOffers();
    ASSERT_EQ(offers.size(), size_t(MergeConfig::kRubyOffers));
    touchTap(market->row(5).info);
    auto* info = entry->childAs<LayerMergeItemInfo>(LayerMergeItemInfo::kNodeName);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->localZ(), 1);
    EXPECT_EQ(info->nameText()->text(),
              LayerMergeItemInfo::getChainTitle(offers[5].type) + " lv." + std::to_string(offers[5].level));
}

TEST_F(MergeSeasonOneHudTest, AnOrderRowsInfoButtonsShowTheRewardAndTheItems)
{
    LayerMergeEntry* entry = openEntryHolding({});
    // Reward 38 is the first level of generator chain 26; rubies (48) are no merge item.
    LayerMergeOrderPop* popup =
        openOrders(entry, {{GameItem(38), 1, {{5, 4, 0}, {3, 2, 0}}}, {GameItem(48), 6, {{6, 3, 0}}}});
    NodeMergeOrderPopRow* row = popup->row(0);
    NodeMergeOrderPopRow* rubies = popup->row(1);
    ASSERT_EQ(row->order(), &LayerMergeOrderPop::datas[0]);

    EXPECT_FALSE(rubies->rewardInfoButton()->isVisible());
    tapNode(rubies->rewardInfoButton()); // where it would be: the hidden button takes nothing
    EXPECT_EQ(entry->childByName(LayerMergeItemBirthInfo::kNodeName), nullptr);
    EXPECT_EQ(entry->childByName(LayerMergeItemInfo::kNodeName), nullptr);

    touchTap(row->rewardInfoButton());
    closePopup(entry, LayerMergeItemBirthInfo::kNodeName);
    touchTap(row->itemInfoButton(1));
    auto* info = entry->childAs<LayerMergeItemInfo>(LayerMergeItemInfo::kNodeName);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nameText()->text(), LayerMergeItemInfo::getChainTitle(3) + " lv.2");
    // The third slot of a two-item order opens nothing (and reads no item past the list).
    closePopup(entry, LayerMergeItemInfo::kNodeName);
    tapNode(row->itemInfoButton(2));
    EXPECT_EQ(entry->childByName(LayerMergeItemInfo::kNodeName), nullptr);
}

TEST_F(MergeSeasonOneHudTest, AnOrdersRubiesAndCoinsArePaidAtTheHandInAndOnlyShownByTheirFlight)
{
    LayerMergeEntry* entry = openEntryHolding({{5, 4}, {6, 3}});
    LayerMergeOrderPop* popup =
        openOrders(entry, {{GameItem(48), 6, {{5, 4, 1}}}, {GameItem::Coins, 500, {{6, 3, 1}}}});
    const int rubies = MergeConfig::getRubies();
    const int coins = CoinBalance::count();
    const size_t children = entry->children().size();

    // Rubies: the balance and its counter change with the tap; an icon flies from the row.
    touchTap(popup->row(0)->completeButton());
    EXPECT_EQ(MergeConfig::getRubies(), rubies + 6);
    EXPECT_EQ(entry->rubyCount()->countText()->text(), std::to_string(rubies + 6));
    EXPECT_EQ(entry->children().size(), children + 1);
    stepSeconds(1.5);
    EXPECT_EQ(entry->children().size(), children);
    EXPECT_EQ(MergeConfig::getRubies(), rubies + 6);

    // Coins: paid with the tap, counted up on the counters as the coins land.
    const int coinsRow = LayerMergeOrderPop::datas[0].rewardItem == GameItem::Coins ? 0 : 1;
    ASSERT_EQ(LayerMergeOrderPop::datas[size_t(coinsRow)].rewardItem, GameItem::Coins);
    touchTap(popup->row(coinsRow)->completeButton());
    EXPECT_EQ(CoinBalance::count(), coins + 500);
    EXPECT_EQ(NodeCoins::shownCount(), coins);
    // The screen closed mid-flight: nothing more is paid, and the counters show it all.
    stepFrames(10);
    entry->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), coins + 500);
    EXPECT_EQ(NodeCoins::shownCount(), coins + 500);
    EXPECT_EQ(MergeConfig::getRubies(), rubies + 6);
}

} // namespace
