/*
 * Follows bought packs from the purchase to their payment. A purchase records its pack in the
 * store; a popup takes it as a Claim, and the pack is paid when the claim is collected or
 * destroyed. Packs that no popup holds are paid by the poll, except those marked ShownAgain, which
 * wait for their feature. The tests check that a pack is paid once on whichever path, also when
 * the app ends in between, and that damaged records pay nothing.
 */
#include "src/core/OwedPurchases.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "tests/common/GameTest.h"
#include "tests/common/KilledChild.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include "engine/scene/Node.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

#include <string>
#include <vector>

namespace
{

using Unclaimed = OwedPurchases::Unclaimed;

class OwedPurchasesTest : public testing_support::GameTest
{
protected:
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static int wildCards() { return GameItemStore::getCount(GameItem::WildCard); }

    /// What a purchase row does: the purchase off its counter and the pack recorded, one batch.
    static int buy(int product, const std::vector<Item>& pack, Unclaimed unclaimed = Unclaimed::PaidByPoll)
    {
        // Counter and record must reach the store together. With one of them alone, an app that
        // ends in between would either lose the pack or grant the purchase again.
        eng::KeyValueStore::Batch batch;
        LayerStoreCoins::changeItemBought(product, false);
        const int id = OwedPurchases::record(product, pack, 2, unclaimed);
        EXPECT_TRUE(batch.commit());
        return id;
    }

    const std::vector<Item> pack_{{GameItem::Coins, 24000}, {GameItem::WildCard, 4}};
};

} // namespace

TEST_F(OwedPurchasesTest, TheCollectPaysThePackOnceAndClearsItsRecord)
{
    // Balances are compared with their starting values, so the tests do not depend on what a new
    // player owns.
    const int coins = CoinBalance::count();
    const int wild = wildCards();
    LayerStoreCoins::changeItemBought(82, true);
    buy(82, pack_);
    EXPECT_EQ(store().getInt(LayerStoreCoins::itemBoughtKey(82), -1), 0);
    EXPECT_EQ(CoinBalance::count(), coins) << "owed, not paid, until the collect";

    // Taking marks the pack as held without removing its record, so neither a second take nor the
    // poll gets it.
    OwedPurchases::Claim claim = OwedPurchases::take(82);
    ASSERT_TRUE(claim.holds());
    EXPECT_EQ(claim.pack().detail, 2);
    EXPECT_EQ(OwedPurchases::take(82).holds(), false) << "a held pack is not handed to a second popup";
    EXPECT_EQ(OwedPurchases::payUnclaimed(), 0) << "the poll leaves a held pack to its popup";

    const std::vector<Item> paid = claim.collect();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(CoinBalance::count(), coins + 24000);
    EXPECT_EQ(wildCards(), wild + 4);
    EXPECT_TRUE(OwedPurchases::owed(82).empty());
    EXPECT_EQ(claim.pack().items.size(), 2u) << "the popup still shows what it paid";

    // A second tap, the popup's end and a poll pay nothing more.
    EXPECT_TRUE(claim.collect().empty());
    {
        // The moved claim ends with this scope. Its destructor pays an uncollected pack, so this
        // checks that a collected one is left alone.
        OwedPurchases::Claim gone = std::move(claim);
    }
    EXPECT_EQ(OwedPurchases::payUnclaimed(), 0);
    EXPECT_EQ(CoinBalance::count(), coins + 24000);
    EXPECT_EQ(wildCards(), wild + 4);
}

TEST_F(OwedPurchasesTest, APopupThatLeavesFirstPaysAtOnceAndEachPopupKeepsItsOwnPack)
{
    const int coins = CoinBalance::count();
    buy(72, {{GameItem::Coins, 100}});
    buy(72, {{GameItem::Coins, 5000}});
    // Packs of one product are handed out in the order they were bought, 100 first and then 5000.
    OwedPurchases::Claim first = OwedPurchases::take(72);
    OwedPurchases::Claim second = OwedPurchases::take(72);
    EXPECT_EQ(first.pack().items[0].count, 100);
    EXPECT_EQ(second.pack().items[0].count, 5000);

    // Collected out of order on purpose: the payment must follow the claim's own pack and not the
    // first one stored for the product.
    second.collect();
    EXPECT_EQ(CoinBalance::count(), coins + 5000);
    {
        OwedPurchases::Claim leaving = std::move(first); // the popup goes without its collect
    }
    // 5000 from the collect plus 100 paid when the abandoned claim was destroyed.
    EXPECT_EQ(CoinBalance::count(), coins + 5100);
    EXPECT_TRUE(OwedPurchases::owed(72).empty());
}

TEST_F(OwedPurchasesTest, ThePollPaysPacksNoPopupHoldsAndKeepsThoseShownAgain)
{
    const int coins = CoinBalance::count();
    buy(18, {{GameItem::Coins, 40000}});
    // ShownAgain keeps this pack from the poll, so its 7 coins are missing from the balance until
    // a claim collects them below.
    buy(69, {{GameItem::Coins, 7}}, Unclaimed::ShownAgain);
    eng::Node* scene = eng::Stage::instance().runningScene();
    SceneBase::dispatchBoughtItems(scene);
    EXPECT_EQ(CoinBalance::count(), coins + 40000);
    EXPECT_TRUE(OwedPurchases::owed(18).empty());
    ASSERT_EQ(OwedPurchases::owed(69).size(), 1u) << "kept for its feature to show again";
    EXPECT_TRUE(OwedPurchases::hasUnclaimed(69));
    SceneBase::dispatchBoughtItems(scene);
    EXPECT_EQ(CoinBalance::count(), coins + 40000);
    OwedPurchases::take(69).collect();
    EXPECT_EQ(CoinBalance::count(), coins + 40007);
    EXPECT_FALSE(OwedPurchases::hasUnclaimed(69));
}

TEST_F(OwedPurchasesTest, StoredPacksRoundTripAndDamagedOnesAreNotPaid)
{
    const std::vector<OwedPurchases::Pack> packs = {
        {3, 61, 0, Unclaimed::PaidByPoll, {{GameItem::Coins, 30000}, {GameItem::PandaHomeTicket, 5}}},
        {7, 61, 4, Unclaimed::ShownAgain, {}},
    };
    const std::string text = OwedPurchases::format(packs);
    // A pack is written as id, detail and unclaimed rule, followed by pairs of item and count,
    // with a semicolon between packs. In the first one 11,30000 are the coins and 52,5 the
    // tickets. The product is not in the text, which is why parse is given 61.
    EXPECT_EQ(text, "3,0,0,11,30000,52,5;7,4,1");
    const std::vector<OwedPurchases::Pack> back = OwedPurchases::parse(61, text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].items.size(), 2u);
    EXPECT_EQ(back[1].unclaimed, Unclaimed::ShownAgain);
    EXPECT_EQ(back[1].detail, 4);

    // Damage is handled at two levels. A field that cannot be read or a wrong field count drops
    // its pack, while a readable but unknown item or a negative count drops that pair and keeps
    // the rest.
    struct Case
    {
        const char* text;
        size_t packs; // readable packs
        size_t items; // items of the first readable pack
    };
    // stored text, packs read, items of the first
    const Case cases[] = {
        {"", 0, 0},
        {"garbage", 0, 0},
        {"1,0", 0, 0},                   // too short
        {"1,0,0,11", 0, 0},              // an item without its count
        {"0,0,0,11,5", 0, 0},            // no id
        {"1,0,2,11,5", 0, 0},            // unknown unclaimed rule
        {"1,0,0,11,5x", 0, 0},           // not a whole number
        {"1,0,0,99,5,11,-3,11,5", 1, 1}, // an unknown item and a negative count left out
        {"junk;;4,0,0,0,2", 1, 1},       // the damaged pack alone is left out
        {"1,0,0,11,99999999999", 0, 0},  // beyond int
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::vector<OwedPurchases::Pack> read = OwedPurchases::parse(18, c.text);
        ASSERT_EQ(read.size(), c.packs);
        // Without a readable pack there is no first element to look at.
        if (c.packs > 0)
        {
            EXPECT_EQ(read[0].items.size(), c.items);
        }
    }

    // A damaged stored record is logged and pays nothing; a new pack is still recorded after it.
    const int coins = CoinBalance::count();
    store().setString(OwedPurchases::key(18), "junk");
    // payUnclaimed returns how many packs it paid: 0 for the damaged record, 1 once a readable
    // pack follows it.
    EXPECT_EQ(OwedPurchases::payUnclaimed(), 0);
    EXPECT_TRUE(logContains("damaged pack"));
    EXPECT_GT(OwedPurchases::record(18, {{GameItem::Coins, 1}}), 0);
    EXPECT_EQ(OwedPurchases::payUnclaimed(), 1);
    EXPECT_EQ(CoinBalance::count(), coins + 1);
    // Product numbers 0 and 100 are refused, and the returned id 0 says that nothing was recorded.
    EXPECT_EQ(OwedPurchases::record(0, pack_), 0);
    EXPECT_EQ(OwedPurchases::record(100, pack_), 0);
}

// The app ends between the purchase and the collect: the launch after it pays the pack once, and
// the purchase counter is not granted again.
TEST_F(OwedPurchasesTest, AnAppEndedBeforeTheCollectIsPaidOnceAfterALaunch)
{
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    // A file is needed here because data held in memory would not outlast the ended process.
    ASSERT_TRUE(store().open(file));
    LayerStoreCoins::changeItemBought(82, true);
    // Read after opening the file, since the balances come from the store that is open.
    const int coins = CoinBalance::count();
    const int wild = wildCards();
    // Closed so that the child process can open the same file by itself.
    store().close();

    EXPECT_TRUE(testing_support::runUntilKilled(file,
                                                [this](const auto& kill)
                                                {
                                                    buy(82, pack_);
                                                    OwedPurchases::Claim popup = OwedPurchases::take(82);
                                                    // The process ends while the claim is still alive,
                                                    // so its destructor does not run and pays nothing.
                                                    // What remains is the record in the file.
                                                    kill(); // the popup is up, its collect not tapped
                                                }));

    ASSERT_TRUE(store().open(file));
    // The counter is at 0 and one pack is owed, which shows that the whole batch was saved.
    EXPECT_EQ(store().getInt(LayerStoreCoins::itemBoughtKey(82), -1), 0);
    ASSERT_EQ(OwedPurchases::owed(82).size(), 1u);
    EXPECT_EQ(CoinBalance::count(), coins);
    eng::Node* scene = eng::Stage::instance().runningScene();
    // Holding a pack is not stored, so after the launch the poll finds it free. Three polls check
    // that the later ones pay nothing more.
    for (int poll = 0; poll < 3; ++poll)
        SceneBase::dispatchBoughtItems(scene);
    EXPECT_EQ(CoinBalance::count(), coins + 24000);
    EXPECT_EQ(wildCards(), wild + 4);
    EXPECT_TRUE(OwedPurchases::owed(82).empty());
    store().close();
    ASSERT_TRUE(store().open(file)); // and it was written, once
    EXPECT_EQ(CoinBalance::count(), coins + 24000);
    EXPECT_TRUE(OwedPurchases::owed(82).empty());
    // Leaves the temporary file, so the shared store is not tied to a directory that goes away
    // with this test.
    store().openInMemory();
}
