// The ruby market: the price paid and its discount tag, the rows of sold-out, free, coin and ruby
// offers, purchases paid and written with the item and the stock at once, short balances that
// take nothing, the 20-ruby refresh, and the plate popup after the market closes.

#include "src/core/CoinBalance.h"
#include "src/core/StarList.h"
#include "src/merge/LayerMergeBuildAddPopup.h"
#include "src/merge/LayerMergeRubyMarket.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeConfig.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/scene/NodePath.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

class MergeRubyMarketTest : public MergeTest
{
protected:
    void SetUp() override
    {
        MergeTest::SetUp();
        MergeConfig::seasonForTests = 1;
    }

    /// Stores the market's eight offers (refresh time far ahead) and the ruby balance.
    static void storeOffers(const std::vector<RubyMarketOffer>& offers, int rubies)
    {
        std::vector<int> slots(MergeConfig::kConfigCount, 0);
        slots[0] = 2000000000;
        for (size_t k = 0; k < offers.size(); ++k)
        {
            const RubyMarketOffer& o = offers[k];
            const int fields[6] = {o.type, o.level, o.stock, o.percent, o.currency, o.price};
            for (size_t f = 0; f < 6; ++f)
                slots[1 + 6 * k + f] = fields[f];
        }
        slots[50] = rubies;
        Store::shared().setString("merge_config", StarList::format(slots));
        MergeConfig::unload();
    }

    static std::vector<RubyMarketOffer> sample()
    {
        return {{26, 1, 1, 0, 0, 0},    {3, 4, 4, 80, 2, 25},   {3, 4, 4, 0, 1, 14000}, {5, 6, 3, 50, 2, 120},
                {27, 1, 2, 30, 2, 127}, {2, 3, 5, 10, 1, 8000}, {4, 5, 0, 20, 2, 65},   {6, 3, 3, 0, 2, 16}};
    }

    LayerMergeRubyMarket* openMarket(eng::Node* parent = nullptr)
    {
        auto* market = LayerMergeRubyMarket::create();
        (parent != nullptr ? parent : scene())->addChild(market, 0, LayerMergeRubyMarket::kNodeName);
        stepFrames(1);
        return market;
    }
    /// The bought item's popup, up over the market after a purchase, closed by its OK.
    void closeBoughtPopup(LayerMergeRubyMarket* market)
    {
        eng::Node* host = market->parent();
        auto* done = host->childAs<LayerMergeRubyMarketOpen>(LayerMergeRubyMarketOpen::kNodeName);
        ASSERT_NE(done, nullptr);
        touchTap(done->okButton());
        stepSeconds(0.5);
        EXPECT_EQ(host->childByName(LayerMergeRubyMarketOpen::kNodeName), nullptr);
    }
};

TEST_F(MergeRubyMarketTest, RowsShowPriceDiscountCurrencyAndStock)
{
    EXPECT_EQ(LayerMergeRubyMarket::payPrice({3, 4, 4, 80, 2, 25}), 20);
    EXPECT_EQ(LayerMergeRubyMarket::payPrice({3, 4, 4, 0, 2, 25}), 25);
    EXPECT_EQ(LayerMergeRubyMarket::payPrice({3, 6, 4, 30, 2, 127}), 38);
    EXPECT_EQ(LayerMergeRubyMarket::payPrice({3, 6, 4, 0, 2, -500}), 0); // damaged: never pays out
    EXPECT_EQ(LayerMergeRubyMarket::payPrice({3, 6, 4, 50, 1, -500}), 0);
    storeOffers(sample(), 0);
    LayerMergeRubyMarket* market = openMarket();

    const auto& discounted = market->row(1);
    EXPECT_TRUE(discounted.discount->isVisible());
    EXPECT_EQ(discounted.discountText->text(), "20%\nOFF");
    EXPECT_EQ(discounted.price->text(), "20");
    EXPECT_TRUE(discounted.rubyIcon->isVisible());
    EXPECT_FALSE(discounted.coinIcon->isVisible());
    EXPECT_FALSE(discounted.freeLabel->isVisible());

    const auto& full = market->row(2);
    EXPECT_FALSE(full.discount->isVisible());
    EXPECT_EQ(full.price->text(), "14000");
    EXPECT_TRUE(full.coinIcon->isVisible());
    EXPECT_FALSE(full.rubyIcon->isVisible());

    const auto& free = market->row(0);
    EXPECT_TRUE(free.freeLabel->isVisible());
    EXPECT_FALSE(free.price->isVisible());
    EXPECT_TRUE(free.buy->isVisible());

    const auto& soldOut = market->row(6);
    EXPECT_TRUE(soldOut.soldOut->isVisible());
    EXPECT_FALSE(soldOut.buy->isVisible());
    EXPECT_FALSE(soldOut.stock->isVisible());
    EXPECT_FALSE(soldOut.discount->isVisible());
    EXPECT_FALSE(market->countdown()->text().empty());
}

TEST_F(MergeRubyMarketTest, APurchasePaysAddsTheItemAndLowersOnlyThatOffer)
{
    storeOffers(sample(), 25);
    Store::shared().setInt("gold_count", 0);
    LayerMergeRubyMarket* market = openMarket();

    // Offers 1 and 2 sell the same item; buying offer 1 at 20 rubies leaves offer 2 alone.
    touchTap(market->row(1).buy);
    EXPECT_EQ(MergeConfig::getRubies(), 5);
    auto offers = MergeConfig::getRubyMarketOffers();
    EXPECT_EQ(offers[1].stock, 3);
    EXPECT_EQ(offers[2].stock, 4);
    EXPECT_EQ(MergeConfig::getPlateAddItems(), (std::vector<MergeItemData>{{3, 4}}));
    closeBoughtPopup(market);
    // What was written survives a restart of the store.
    MergeConfig::unload();
    EXPECT_EQ(MergeConfig::getRubies(), 5);
    EXPECT_EQ(MergeConfig::getRubyMarketOffers()[1].stock, 3);

    // A free offer needs no balance; its last item sells it out and hides its button.
    touchTap(market->row(0).buy);
    EXPECT_EQ(MergeConfig::getRubyMarketOffers()[0].stock, 0);
    EXPECT_TRUE(market->row(0).soldOut->isVisible());
    EXPECT_FALSE(market->row(0).buy->isVisible());
    EXPECT_FALSE(market->buy(0)); // sold out: nothing more to take
    EXPECT_EQ(MergeConfig::getPlateAddItems().size(), 2u);
}

TEST_F(MergeRubyMarketTest, ShortBalancesTakeNothing)
{
    storeOffers(sample(), 19);
    Store::shared().setInt("gold_count", 13999);
    int coinStores = 0;
    eng::Notifications::instance().addObserver(scene(), "show_coins_store", [&coinStores] { ++coinStores; });
    LayerMergeRubyMarket* market = openMarket();

    touchTap(market->row(1).buy); // 20 rubies
    eng::Node* store = scene()->childByName(LayerMergeStore::kNodeName);
    ASSERT_NE(store, nullptr);
    // The player closes the store that opened over the market, then tries the coin offer.
    touchTap(eng::findByPath(store, "MergeStoreRoot/Root/node_6579/BtnClose"));
    stepSeconds(1);
    EXPECT_EQ(scene()->childByName(LayerMergeStore::kNodeName), nullptr);
    touchTap(market->row(2).buy); // 14,000 coins
    EXPECT_EQ(coinStores, 1);
    EXPECT_EQ(MergeConfig::getRubies(), 19);
    EXPECT_EQ(CoinBalance::count(), 13999);
    const auto offers = MergeConfig::getRubyMarketOffers();
    const auto stored = sample();
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), offers.begin()));
    EXPECT_TRUE(MergeConfig::getPlateAddItems().empty());
    EXPECT_EQ(scene()->childByName(LayerMergeRubyMarketOpen::kNodeName), nullptr);
}

TEST_F(MergeRubyMarketTest, TheRefreshCostsTwentyRubies)
{
    storeOffers(sample(), 19);
    LayerMergeRubyMarket* market = openMarket();
    touchTap(market->refreshButton());
    EXPECT_EQ(MergeConfig::getRubies(), 19);
    EXPECT_EQ(MergeConfig::getRubyMarketOffers()[1], sample()[1]);
    auto* store = scene()->childAs<LayerMergeStore>(LayerMergeStore::kNodeName);
    ASSERT_NE(store, nullptr);

    // The store lies over the market: the player closes it before the next refresh.
    touchTap(store->button(0));
    stepSeconds(1);
    MergeConfig::addRubies(1);
    touchTap(market->refreshButton());
    EXPECT_EQ(MergeConfig::getRubies(), 0);
    const auto offers = MergeConfig::getRubyMarketOffers();
    EXPECT_GE(offers[6].stock, 3); // drawn afresh: the sold-out offer is gone
    EXPECT_EQ(offers[4].price, 127);
    MergeConfig::unload();
    EXPECT_EQ(MergeConfig::getRubies(), 0);
}

TEST_F(MergeRubyMarketTest, ClosingWithABoughtItemBringsThePlatePopup)
{
    storeOffers(sample(), 0);
    LayerMergeEntry* entry = openEntry();
    LayerMergeRubyMarket* market = openMarket(entry);
    touchTap(market->row(0).buy);
    closeBoughtPopup(market);
    touchTap(market->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(entry->childByName(LayerMergeRubyMarket::kNodeName), nullptr);
    EXPECT_NE(entry->childByName(LayerMergeBuildAddPopup::kNodeName), nullptr);
}

} // namespace
