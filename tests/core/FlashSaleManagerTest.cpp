/*
 * Checks the flash sale cycle by moving the engine clock and seeding the stored values the manager
 * reads. checkStart opens a sale when the level and the waiting time allow it, getSecondsLeft then
 * counts it down, and the show counts of the kinds decide which kind comes next. That state lives
 * in the store and in the level, so each test sets its level first.
 */
#include "src/cardgame/LevelData.h"
#include "src/hub/SceneMain.h"
#include "src/core/FlashSaleManager.h"
#include "src/core/GameUtils.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Clock.h"

#include <array>
#include <vector>

namespace
{

using store_test::StoreTest;

TEST_F(StoreTest, FlashSalesStartFromLevel19AndRotateTheLeastShownKind)
{
    LevelData::setLevel(18);
    EXPECT_FALSE(FlashSaleManager::checkStart());
    EXPECT_EQ(FlashSaleManager::getSecondsLeft(), -1);

    LevelData::setLevel(19);
    std::vector<int> kinds;
    for (int sale = 0; sale < 8; ++sale)
    {
        ASSERT_TRUE(FlashSaleManager::checkStart()) << sale;
        kinds.push_back(FlashSaleManager::getSaleType());
        EXPECT_EQ(FlashSaleManager::getSecondsLeft(), 1800);
        EXPECT_TRUE(FlashSaleManager::shouldShowPopup());
        EXPECT_FALSE(FlashSaleManager::checkStart()); // running
        eng::Clock::advance(1800);
        EXPECT_EQ(FlashSaleManager::getSecondsLeft(), -1); // exactly at the end
        eng::Clock::advance(86399);
        EXPECT_FALSE(FlashSaleManager::checkStart()); // a day after the end less a second
        eng::Clock::advance(1);
    }
    // A tie goes to the lowest kind: after seven sales each kind has been shown once, so the
    // eighth is kind 0 again and its count reaches 2.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(store().getInt("sales_show_times0"), 2);
}

TEST_F(StoreTest, FlashSaleTakesTheFirstLeastShownKindAndOpensItsPopupOnce)
{
    LevelData::setLevel(30);
    // The least count is 2, held by kinds 1, 2 and 4; the first of them wins, and choosing it
    // raises its count to 3.
    constexpr std::array counts = {3, 2, 2, 5, 2, 9, 4};
    for (int k = 0; k < 7; ++k)
        store().setInt("sales_show_times" + std::to_string(k), counts[size_t(k)]);
    FlashSaleManager::reset();
    EXPECT_EQ(FlashSaleManager::getSaleType(), 1);
    EXPECT_EQ(FlashSaleManager::getShowCount(ESalesType::SaleOfferB), 3);

    countPosts(SceneMain::kShowLayerNotification);
    FlashSaleManager::show();
    EXPECT_EQ(SceneMain::layerToShow, 8);
    EXPECT_EQ(posts(SceneMain::kShowLayerNotification), 1);
    EXPECT_FALSE(FlashSaleManager::shouldShowPopup());

    // A stored kind outside 0..6 opens nothing.
    store().setInt("sales_type", 9);
    FlashSaleManager::openSaleLayer();
    EXPECT_EQ(posts(SceneMain::kShowLayerNotification), 1);
}

TEST_F(StoreTest, AClockSetBackRestartsTheSaleAndABadStoredEndReadsAsNone)
{
    LevelData::setLevel(30);
    // A sale lasts 1800 seconds, so an end 1801 seconds away does not fit the current clock and a
    // full new sale replaces it.
    store().setDouble("sales_endtime", double(getGameTime()) + 1801);
    EXPECT_TRUE(FlashSaleManager::checkStart());
    EXPECT_EQ(FlashSaleManager::getSecondsLeft(), 1800);

    store().setDouble("sales_endtime", 1e300);
    EXPECT_EQ(FlashSaleManager::getSecondsLeft(), -1);
    EXPECT_TRUE(FlashSaleManager::checkStart());
}

} // namespace
