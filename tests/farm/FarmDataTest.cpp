// The farm's production model on the real store: its list under "farm_config", the first run,
// levelling, the tables' edges, production on the simulated clock, orders, and stored or passed
// values outside their ranges, which must never reach another field of the list.

#include "src/farm/FarmData.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "tests/common/GameTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace
{

using F = FarmData;
using P = FarmProductType;

// Factory f makes products 3f to 3f + 2, so this one makes products 0, 1 and 2. There are eight
// factories and 24 products.
constexpr FarmFactoryType kFactory0 = FarmFactoryType(0);

// Tests write the list as text, act through the model, and read the stored text back, so they
// check what was saved and not just what is in memory.
class FarmDataTest : public testing_support::GameTest
{
protected:
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    /// The stored list, as the next session would read it.
    std::vector<int> stored() { return StarList::parse(store().getString("farm_config"), 0).values; }
    void storeList(const std::string& text)
    {
        store().setString("farm_config", text);
        // Without the unload the model would keep its loaded values and the text just written
        // would go unread.
        F::unload();
    }
    /// Counts the posts of a notification from now on.
    int& countPosts(const char* name)
    {
        // Both the observer and the caller hold a reference to this element. Growing a deque at
        // its end leaves such references valid, while a vector could move its elements and leave
        // them dangling.
        int& count = counts_.emplace_back(0);
        eng::Notifications::instance().addObserver(&observer_, name, [&count] { ++count; });
        return count;
    }
    void TearDown() override
    {
        // The observers write into counts_, so they are removed while the fixture still exists.
        eng::Notifications::instance().removeAllObservers(&observer_);
        GameTest::TearDown();
    }

private:
    // Its address identifies this fixture as the observer; the value is not used.
    int observer_ = 0;
    std::deque<int> counts_; // stable addresses for the counters handed out
};

TEST_F(FarmDataTest, AOneFieldListReadsAsZerosAndAShortOneIsPaddedAndSavedWhole)
{
    // A single field does not count as a list, so the 5 is not taken as the level.
    storeList("5");
    for (int i = 0; i < F::kConfigCount; ++i)
        ASSERT_EQ(F::get(EFarmConfig(i)), 0) << i;

    // Fields 0, 1 and 2 are level, experience and cash, so this is level 0 with 7 experience and
    // 30 cash.
    storeList("0*7*30*1*1*1*2*3*4*5");
    EXPECT_EQ(F::cash(), 30);
    EXPECT_EQ(F::queueProduct(kFactory0, 3), P(4));
    // Any change saves the list, which makes the padding visible: ten fields were given, yet the
    // full number is written and field 247 is 0.
    F::addCash(1);
    const std::vector<int> saved = stored();
    ASSERT_EQ(saved.size(), size_t(F::kConfigCount));
    EXPECT_EQ(saved[1], 7);
    EXPECT_EQ(saved[2], 31);
    EXPECT_EQ(saved[247], 0);
}

TEST_F(FarmDataTest, TheFirstRunSetsUpTheFarmOnceInOneWrite)
{
    int& cashPosts = countPosts("farm_cash_change");
    F::setupInitialData();
    EXPECT_EQ(F::cash(), 100);
    EXPECT_EQ(cashPosts, 1);
    // The first product of each factory starts unlocked: 0, 3, 6 and so on up to 21.
    for (int p = 0; p < F::kProductCount; ++p)
        EXPECT_EQ(F::isProductUnlocked(P(p)), p % 3 == 0) << p;
    for (int f = 0; f < F::kFactoryCount; ++f)
    {
        EXPECT_TRUE(F::isOutputEmpty(FarmFactoryType(f)));
        EXPECT_EQ(F::firstFreeQueueSlot(FarmFactoryType(f)), 0);
        EXPECT_FALSE(F::canProduce(FarmFactoryType(f)));
    }
    // An order record holds the number of kinds, a product and count pair for each, the number of
    // rewards, and an item and count pair for each. Here one kind asks for 2 of product 0, and two
    // rewards give 16 of item 67 (experience) and 3000 of item 11 (coins). Zeros fill the record
    // up to 15 fields.
    EXPECT_EQ(F::getOrder(1), (std::vector<int>{1, 0, 2, 2, 67, 16, 11, 3000, 0, 0, 0, 0, 0, 0, 0}));
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(F::get(EFarmConfig::CustomerPicture + slot), slot);
    EXPECT_EQ(stored()[size_t(EFarmConfig::ProductUnlocked + 21)], 1);

    // Keyed on product 0: a second run changes nothing.
    F::addCash(-40);
    // Cash stays at 60 instead of returning to 100, and the second post comes from addCash, not
    // from this call.
    F::setupInitialData();
    EXPECT_EQ(F::cash(), 60);
    EXPECT_EQ(cashPosts, 2);
}

TEST_F(FarmDataTest, ExperienceAboveTheRequirementRaisesOneLevelAndCarriesTheSurplus)
{
    std::vector<int> left;
    F::setLevelUpHandler(
        [&left](int level)
        {
            left.push_back(level);
            // The popup is shown for the level left, with its rewards already granted.
            EXPECT_EQ(F::level(), level + 1);
            // A reward row holds coins, farm cash and the product to unlock, in that order.
            EXPECT_TRUE(F::isProductUnlocked(FarmProductType(F::levelUpRewards(level)[2])));
        });
    int& expPosts = countPosts("farm_exp_change");

    F::addExp(20); // equal to level 0's 20 is not enough
    EXPECT_EQ(F::level(), 0);
    EXPECT_EQ(F::exp(), 20);
    // 21 is above level 0's requirement of 20, so the level rises and 21 - 20 = 1 carries over.
    // The 10 cash is level 0's reward.
    F::addExp(1);
    EXPECT_EQ(F::level(), 1);
    EXPECT_EQ(F::exp(), 1);
    EXPECT_EQ(F::cash(), 10);

    // Far above the requirement still gains one level; the next grant levels again.
    F::addExp(1000); // 1001 > 100
    EXPECT_EQ(F::level(), 2);
    EXPECT_EQ(F::exp(), 901);
    // A grant of zero still runs the level check, so the surplus left by the large grant is used
    // up one level per call: 901 - 300 = 601.
    F::addExp(0); // 901 > 300
    EXPECT_EQ(F::level(), 3);
    EXPECT_EQ(F::exp(), 601);
    EXPECT_EQ(left, (std::vector<int>{0, 1, 2}));
    // One post for each of the four grants, whether or not it raised the level.
    EXPECT_EQ(expPosts, 4);
    EXPECT_EQ(stored()[0], 3);
    EXPECT_EQ(stored()[1], 601);
    EXPECT_EQ(stored()[2], 10 + 11 + 12);
    EXPECT_EQ(CoinBalance::count(), CoinBalance::kStartCoins + 1000 + 1100 + 1200);
}

TEST_F(FarmDataTest, TheItemStoreGrantsFarmExperienceAndCashThroughTheModel)
{
    int levelUps = 0;
    F::setLevelUpHandler([&levelUps](int) { ++levelUps; });
    // 21 is the smallest grant that leaves level 0, so reaching level 1 with 1 experience shows
    // that the item store runs the model's levelling and does not just add to a count.
    GameItemStore::addCount(GameItem::FarmExp, 21);
    GameItemStore::addCount(GameItem::FarmCash, 5);
    EXPECT_EQ(F::level(), 1);
    EXPECT_EQ(F::exp(), 1);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(F::cash(), 10 + 5); // level 0's 10 farm cash and the 5 granted
}

TEST_F(FarmDataTest, LevelAndBarnTablesAtTheirEdges)
{
    struct Case
    {
        int (*fn)(int);
        int arg;
        int expected;
    };
    // The values do not rise steadily: level 18 needs 5000 experience, level 19 drops to 4000, and
    // each level after adds 500. Barn capacity likewise falls from 110 to 100 at level 20 before
    // growing by 5. The last case would overflow an int, so the result stops at the largest 32-bit
    // value.
    const Case cases[] = {
        // function, argument, result
        {F::levelExp, 0, 20},           {F::levelExp, 18, 5000},        {F::levelExp, 19, 4000},
        {F::levelExp, 20, 4500},        {F::levelExp, 21, 5000},        {F::barnCapacity, 0, 15},
        {F::barnCapacity, 19, 110},     {F::barnCapacity, 20, 100},     {F::barnCapacity, 21, 105},
        {F::barnUpgradeCost, 0, 1000},  {F::barnUpgradeCost, 1, 240},   {F::barnUpgradeCost, 6, 450},
        {F::barnUpgradeCost, 19, 1100}, {F::barnUpgradeCost, 25, 1150}, {F::levelExp, 2000000000, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.arg), c.expected) << c.arg;

    EXPECT_EQ(F::levelUpRewards(0), (std::vector<int>{1000, 10, 1}));
    // Row 16 unlocks no product, marked by -1. Higher levels reuse this row, and a negative level
    // gives an empty list, so callers must check before indexing.
    EXPECT_EQ(F::levelUpRewards(16), (std::vector<int>{2500, 25, -1}));
    EXPECT_EQ(F::levelUpRewards(40), F::levelUpRewards(16));
    EXPECT_TRUE(F::levelUpRewards(-1).empty());
    F::set(EFarmConfig::Level, 18);
    // Level 18 needs 5000 experience, and a third of that, rounded down, is 1666.
    EXPECT_EQ(F::orderExpTarget(), 1666);
}

TEST_F(FarmDataTest, ProductionRunsOnGameTimeAndWaitsForRoomInTheTray)
{
    F::setupInitialData();
    F::setFactoryBuilt(kFactory0);
    F::setQueueSlotCount(kFactory0, 3);
    // Products 0, 1, 2 take 10, 20 and 30 minutes, each timed from the end of the one before.
    F::setQueueProduct(kFactory0, 0, P(0));
    F::setQueueProduct(kFactory0, 1, P(1));
    F::setQueueProduct(kFactory0, 2, P(2));
    const int start = getGameTime();
    F::setProductionStartTime(kFactory0, start);

    // One second short of product 0's ten minutes, so nothing may move yet.
    eng::Clock::advance(599);
    F::updateProduction();
    EXPECT_EQ(F::outputCount(kFactory0), 0);
    // This brings the total to 1800 seconds, the end of product 1 (600 + 1200). One update must
    // finish both products, move product 2 to the front and set its start to start + 1800.
    eng::Clock::advance(1 + 1200);
    F::updateProduction();
    EXPECT_EQ(F::outputProduct(kFactory0, 0), P(0));
    EXPECT_EQ(F::outputProduct(kFactory0, 1), P(1));
    EXPECT_EQ(F::queueProduct(kFactory0, 0), P(2));
    EXPECT_EQ(F::queueProduct(kFactory0, 1), P::None);
    EXPECT_EQ(F::productionStartTime(kFactory0), start + 1800);
    EXPECT_EQ(F::firstFreeQueueSlot(kFactory0), 1);

    // Three queued, five in the tray: exactly one finished product moves, the others wait.
    for (int k = 2; k < 5; ++k)
        F::setOutputProduct(kFactory0, k, P(0));
    F::setQueueProduct(kFactory0, 1, P(0));
    F::setQueueProduct(kFactory0, 2, P(0));
    // A whole day is enough for all three queued products, so the single free place in the tray is
    // what limits the move.
    eng::Clock::advance(24 * 3600);
    F::updateProduction();
    EXPECT_TRUE(F::isOutputFull(kFactory0));
    EXPECT_EQ(F::outputProduct(kFactory0, 5), P(2));
    EXPECT_EQ(F::queueProduct(kFactory0, 0), P(0));
    EXPECT_EQ(F::queueProduct(kFactory0, 1), P(0));
    // Products are waiting, but a full tray blocks production until something is collected.
    EXPECT_FALSE(F::canProduce(kFactory0));

    // A factory that is not built does not produce.
    const FarmFactoryType f1 = FarmFactoryType(1);
    F::setQueueProduct(f1, 0, P(3));
    F::setProductionStartTime(f1, start);
    // Product 3 belongs to factory 1 and its time has long passed, so the missing building is the
    // one thing holding it back.
    F::updateProduction();
    EXPECT_TRUE(F::isOutputEmpty(f1));
}

TEST_F(FarmDataTest, AStoredQueueCountBelowTwoReadsTwoAndIsSavedAsTwo)
{
    EXPECT_EQ(F::queueSlotCount(kFactory0), 2);
    // Nothing but the getter ran before this, so reading the count is also what saved the
    // corrected 2.
    EXPECT_EQ(stored()[size_t(EFarmConfig::FactoryQueueSlots)], 2);
    F::setQueueSlotCount(kFactory0, 9);
    // Counts are held between 2 and 5, so 9 becomes 5. Position 1 is among the two that every
    // factory has, hence its cost of 0 below.
    EXPECT_EQ(F::queueSlotCount(kFactory0), 5);
    EXPECT_EQ(F::queueSlotCost(kFactory0, 1), 0);
    EXPECT_EQ(F::queueSlotCost(FarmFactoryType(6), 4), 2500);
}

TEST_F(FarmDataTest, ACompactedQueueKeepsItsOrderInTheUsablePositions)
{
    F::setupInitialData();
    F::setQueueSlotCount(kFactory0, 4);
    F::setQueueProduct(kFactory0, 1, P(2));
    F::setQueueProduct(kFactory0, 3, P(1));
    F::setQueueProduct(kFactory0, 4, P(0)); // past the usable positions: left alone
    // With four usable positions the queue goes from none, 2, none, 1 to 2, 1, none, none.
    // Position 4 lies beyond them and keeps its product 0.
    F::compactQueue(kFactory0);
    const P expected[] = {P(2), P(1), P::None, P::None, P(0)};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(F::queueProduct(kFactory0, k), expected[k]) << k;
}

TEST_F(FarmDataTest, ValuesOutsideTheirRangesNeverReachAnotherField)
{
    F::setupInitialData();
    F::setFactoryBuilt(kFactory0);
    const int queueAt = int(EFarmConfig::FactoryQueue);
    const int trayAt = int(EFarmConfig::FactoryOutput);
    const int orderAt = int(EFarmConfig::Order);
    // Each act is a plain function pointer, so its lambda cannot capture the test's locals and
    // reads what it needs from the model again.
    struct Case
    {
        const char* what;
        int field; // a field set to a bad stored value first, -1 for none
        int value;
        void (*act)();
    };
    const Case cases[] = {
        {"unlock the product of level-up row 16", -1, 0, [] { F::unlockProduct(P(F::levelUpRewards(16)[2])); }},
        {"queued product 24 produced and collected", queueAt, 24,
         []
         {
             // Starting 100000 seconds in the past makes any queued entry overdue, so the update
             // has to deal with the bad product instead of waiting for it.
             F::setProductionStartTime(kFactory0, getGameTime() - 100000);
             F::updateProduction();
             for (int k = 0; k < F::kOutputSize; ++k)
                 F::changeBarnCount(F::outputProduct(kFactory0, k), 1);
         }},
        {"queued product -7 produced", queueAt + 1, -7,
         []
         {
             F::setProductionStartTime(kFactory0, getGameTime() - 100000);
             F::updateProduction();
         }},
        {"tray product 24 collected and unlocked", trayAt, 24,
         []
         {
             F::changeBarnCount(F::outputProduct(kFactory0, 0), 1);
             F::unlockProduct(F::outputProduct(kFactory0, 0));
         }},
        {"tray product -7 collected", trayAt + 2, -7, [] { F::changeBarnCount(F::outputProduct(kFactory0, 2), 1); }},
        {"order product 24 delivered", orderAt + 1, 24,
         []
         {
             // The record comes back even though its product is out of range, because reading
             // checks the counts and not the products. If it came back empty, at() would throw
             // here.
             const std::vector<int> order = F::getOrder(0);
             F::changeBarnCount(P(order.at(1)), -order.at(2));
             F::unlockProduct(P(order.at(1)));
         }},
        {"order product -7 delivered", orderAt + 1, -7,
         []
         {
             const std::vector<int> order = F::getOrder(0);
             F::changeBarnCount(P(order.at(1)), -order.at(2));
         }},
        {"writes past every range", -1, 0,
         []
         {
             // The first values outside the ranges are used here: factories run from 0 to 7, queue
             // positions from 0 to 4, tray places from 0 to 5, order slots from 0 to 2, and a
             // record holds at most 15 fields.
             F::setQueueProduct(FarmFactoryType(8), 0, P(1));
             F::setQueueProduct(kFactory0, 5, P(1));
             F::setQueueProduct(kFactory0, 0, P(24));
             F::setOutputProduct(kFactory0, 6, P(1));
             F::setOutputProduct(FarmFactoryType(-1), 0, P(1));
             F::setFactoryBuilt(FarmFactoryType(8));
             F::setProductionStartTime(FarmFactoryType(9), 5);
             F::setQueueSlotCount(FarmFactoryType(8), 5);
             F::saveOrder(3, {1, 0, 1, 2, 67, 8, 11, 1500});
             F::saveOrder(0, std::vector<int>(16, 1));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh farm, so a bad value planted by one cannot affect the next.
        F::reset();
        F::setupInitialData();
        F::setFactoryBuilt(kFactory0);
        if (c.field >= 0)
            F::set(EFarmConfig(c.field), c.value);
        // The snapshot is taken after the bad value is planted, so that value itself does not
        // count as a change.
        const std::vector<int> before = stored();
        c.act();
        const std::vector<int> after = stored();
        ASSERT_EQ(after.size(), before.size());
        // Only the factory's own queue, start time and tray fields may change.
        for (int i = 0; i < F::kConfigCount; ++i)
        {
            // The fields from FactoryQueue to FactoryQueueSlots are exempt, since producing
            // rightly changes them. A stray write elsewhere, such as to a barn count, an unlock
            // flag or an order, fails the comparison.
            const bool ownField = i >= queueAt && i <= int(EFarmConfig::FactoryQueueSlots);
            if (!ownField)
            {
                EXPECT_EQ(after[size_t(i)], before[size_t(i)]) << "field " << i;
            }
        }
        EXPECT_EQ(after[222], 2); // the customer picture of slot 2
    }
}

TEST_F(FarmDataTest, ReadsOutsideTheTablesGiveTheQuietDefaults)
{
    // Product 24 is one past the last and gets the default of 150 seconds, while product 23 still
    // has its own 70 minutes.
    EXPECT_EQ(F::productTime(P(24)), 150);
    EXPECT_EQ(F::productTime(P(23)), 70 * 60);
    EXPECT_EQ(F::productCost(P::None), 300);
    // EXPECT_STREQ tells a null pointer from an empty string, so this also requires the icon
    // getter to return a real string.
    EXPECT_STREQ(F::productIcon(P(24)), "");
    EXPECT_STREQ(F::factoryIcon(FarmFactoryType(8), true), "");
    EXPECT_STREQ(F::factoryIcon(FarmFactoryType(7), true), "bright/model/roll_first.png");
    EXPECT_STREQ(F::customerPicture(15), F::customerPicture(0));
    EXPECT_EQ(F::barnCount(P(-3)), 0);
    EXPECT_TRUE(F::getOrder(3).empty());
    EXPECT_TRUE(F::getOrder(-1).empty());
    EXPECT_EQ(F::queueProduct(FarmFactoryType(8), 0), P::None);
}

TEST_F(FarmDataTest, DamagedOrderRecordsReadAsEmpty)
{
    struct Case
    {
        std::vector<int> record;
        bool valid;
    };
    // A record is valid when its kinds and rewards are both within 0 to 3. Four kinds fail. Three
    // kinds with three rewards use 1 + 6 + 1 + 6 = 14 fields and fit, and zero of each is valid
    // too.
    const Case cases[] = {
        // record written at slot 0, whether it reads back
        {{9, 0, 1, 9, 67, 8, 11, 1500}, false}, // kind count 9, and 9 where a reward count would be
        {{1, 0, 1, 9}, false},
        {{-1}, false},
        {{4, 0, 1, 1, 1, 2, 1, 3, 1, 2, 67, 1, 11, 1}, false},
        {{3, 0, 1, 1, 1, 2, 1, 3, 67, 1, 11, 1, 1, 1}, true},
        {{1, 0, 1, 2, 67, 8, 11, 1500}, true},
        {{0, 0}, true},
    };
    for (const Case& c : cases)
    {
        F::reset();
        F::saveOrder(0, c.record);
        EXPECT_EQ(!F::getOrder(0).empty(), c.valid) << ::testing::PrintToString(c.record);
    }
}

TEST_F(FarmDataTest, ASavedShorterOrderKeepsTheOldTailAndReadsByItsCounts)
{
    F::saveOrder(1, {3, 0, 1, 1, 2, 2, 3, 3, 67, 10, 11, 20, 1, 1});
    // The new record uses 1 + 2 + 1 + 4 = 8 fields, so positions 8 to 13 still hold the first
    // order's rewards. Readers must go by the counts and not by the record's length.
    F::saveOrder(1, {1, 5, 2, 2, 67, 9, 11, 99});
    const std::vector<int> order = F::getOrder(1);
    // The size is asserted first because the slices below would run past the end of a shorter
    // vector.
    ASSERT_EQ(order.size(), 15u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 8), (std::vector<int>{1, 5, 2, 2, 67, 9, 11, 99}));
    EXPECT_EQ(std::vector<int>(order.begin() + 8, order.begin() + 14), (std::vector<int>{67, 10, 11, 20, 1, 1}));
    EXPECT_TRUE(F::isValidOrderRecord(order));
}

TEST_F(FarmDataTest, WithoutABuiltFactoryWithUnlockedProductsNoOrderIsMade)
{
    F::setupInitialData();
    EXPECT_EQ(F::pickOrderProduct(), P::None);
    EXPECT_TRUE(F::generateOrder().empty());
    const std::vector<int> before = F::getOrder(0);
    // Saving an empty order must leave the slot as it was, so a failed generation does not wipe
    // the order already there.
    F::saveOrder(0, F::generateOrder());
    EXPECT_EQ(F::getOrder(0), before);
}

TEST_F(FarmDataTest, GeneratedOrdersFollowTheirRules)
{
    F::setupInitialData();
    F::setFactoryBuilt(kFactory0);
    F::setFactoryBuilt(FarmFactoryType(2));
    F::unlockProduct(P(7));
    F::set(EFarmConfig::Level, 6);
    // Products 0 and 6, 7 are unlocked; 1 and 8 are the next ones of their factories.
    const std::vector<int> allowed = {0, 1, 6, 7, 8};
    int withBooster = 0, lockedAsked = 0;
    int kindCounts[4] = {};
    // Fixed seeds make the random orders repeatable, and 300 of them give the rarer outcomes room
    // to appear.
    for (uint32_t seed = 1; seed <= 300; ++seed)
    {
        eng::random::seed(seed);
        const std::vector<int> order = F::generateOrder();
        SCOPED_TRACE(::testing::PrintToString(order));
        // A valid record has at most three kinds, which keeps the index into kindCounts in range.
        ASSERT_TRUE(F::isValidOrderRecord(order));
        const int kinds = order[0];
        ASSERT_GE(kinds, 1);
        ++kindCounts[kinds];
        int expTotal = 0;
        for (int i = 0; i < kinds; ++i)
        {
            const int p = order[size_t(1 + 2 * i)];
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), p), allowed.end());
            // Counts the kinds that are still locked, here products 1 and 8, to show that orders
            // do ask for a factory's next product.
            lockedAsked += F::isProductUnlocked(P(p)) ? 0 : 1;
            EXPECT_GE(order[size_t(2 + 2 * i)], 1);
            expTotal += F::orderDataSingle[p][5] * order[size_t(2 + 2 * i)];
        }
        // Index of the reward count, just after the product pairs: 3 for one kind, 5 for two. A
        // fresh order has no padding, so one kind with two rewards is exactly 8 fields long.
        const size_t r = size_t(1 + 2 * kinds);
        ASSERT_EQ(order.size(), r + 1 + size_t(2 * order[r]));
        EXPECT_EQ(order[r + 1], 67);
        EXPECT_EQ(order[r + 2], expTotal);
        EXPECT_EQ(order[r + 3], 11);
        if (order[r] == 3)
        {
            ++withBooster;
            // The third reward is looked up by its item in column 0 of the price table; column 1
            // is the count granted and column 2 the price in coins.
            const auto row = std::find_if(std::begin(F::orderBoosterPrice), std::end(F::orderBoosterPrice),
                                          [&](const int(&b)[3]) { return b[0] == order[r + 5]; });
            ASSERT_NE(row, std::end(F::orderBoosterPrice));
            EXPECT_EQ(order[r + 6], (*row)[1]);
            // Its price was below half the coins before it was taken off.
            EXPECT_LT((*row)[2], (order[r + 4] + (*row)[2]) / 2);
        }
        else
        {
            EXPECT_EQ(order[r], 2);
        }
    }
    // These totals show that the booster and locked product branches above were really reached,
    // and that orders of one kind are more common than orders of two.
    EXPECT_GT(withBooster, 0);
    EXPECT_GT(lockedAsked, 0);
    EXPECT_GT(kindCounts[1], kindCounts[2]);
    EXPECT_GT(kindCounts[2], 0);
}

} // namespace
