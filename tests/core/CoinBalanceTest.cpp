/*
 * Checks the coin balance through its own calls and through the item store, which work on the same
 * stored number: its start, its limits, its change notices and its survival in a save file.
 */
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "tests/core/StoreTestSupport.h"

#include <climits>

using store_test::StoreTest;

TEST_F(StoreTest, CoinsStartAt5000AndNeverGoBelowZero)
{
    countPosts("gold_count_change");
    EXPECT_EQ(CoinBalance::count(), 5000);
    // Reading the starting 5000 does not write it.
    EXPECT_FALSE(store().has("gold_count"));

    CoinBalance::addCoins(-7000);
    EXPECT_EQ(store().getInt("gold_count", -1), 0);
    CoinBalance::addCoins(250);
    GameItemStore::addCount(GameItem::Coins, 50);
    GameItemStore::grantItem(GameItem::Coins, -100);
    EXPECT_EQ(CoinBalance::count(), 200);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), 200);
    // Every change posts, through every path, even a change by 0.
    CoinBalance::addCoins(0);
    // The five changes are -7000, +250, +50, -100 and 0; reads post nothing.
    EXPECT_EQ(posts("gold_count_change"), 5);

    // 200 + INT_MAX would overflow an int, so the sum stops at INT_MAX.
    CoinBalance::addCoins(INT_MAX);
    EXPECT_EQ(CoinBalance::count(), INT_MAX);
    store().setInt("gold_count", -40); // a damaged value reads as none
    EXPECT_EQ(CoinBalance::count(), 0);
}

TEST_F(StoreTest, CoinsAddedAndSpentSurviveReopeningTheStoreFile)
{
    storage_test::TempDir dir;
    ASSERT_TRUE(store().open(dir.file("save.db")));
    CoinBalance::addCoins(1200);
    CoinBalance::addCoins(-700);
    store().close();

    ASSERT_TRUE(store().open(dir.file("save.db")));
    EXPECT_EQ(CoinBalance::count(), 5500);
    CoinBalance::addCoins(-9000);
    store().close();

    ASSERT_TRUE(store().open(dir.file("save.db")));
    // A stored zero stays zero and does not bring the starting 5000 back.
    EXPECT_EQ(CoinBalance::count(), 0);
    store().close();
}
