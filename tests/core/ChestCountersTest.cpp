/*
 * Holds the chest requirements and counts to their limits through the icons' static calls, with no
 * icon node built. The store's perk values set how much a chest needs, and the stored counts are
 * then clamped against that need.
 */
#include "src/core/GameItemStore.h"
#include "src/core/NodeLevelChestIcon.h"
#include "src/core/NodeStarChestIcon.h"
#include "tests/core/StoreTestSupport.h"

using store_test::StoreTest;

TEST_F(StoreTest, ChestRequirementsShrinkWithTheirPerksButNeverToNothing)
{
    struct Case
    {
        int perk;
        int stars;  // star chest requirement
        int levels; // level chest requirement with a base of 10
    };
    // perk percent, star requirement, level requirement
    const Case cases[] = {{0, 7, 10}, {10, 6, 9}, {30, 4, 7}, {99, 1, 1}, {100, 1, 1}, {250, 1, 1}};
    // Requirements round down and stop at one: 30 percent off 7 is 4.9, so 4, while 99 percent off
    // leaves 0.07, so 1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.perk);
        store().setInt("booster_count29", c.perk);
        store().setInt("booster_count28", c.perk);
        EXPECT_EQ(NodeStarChestIcon::requirement(), c.stars);
        EXPECT_EQ(NodeStarChestIcon::requirement(), c.stars); // the same on every refresh
        EXPECT_EQ(NodeLevelChestIcon::requirement(), c.levels);
    }
    // With the level perk cleared the plain base shows: versions 5 makes it 20.
    store().setInt("booster_count28", 0);
    store().setInt("versions", 5);
    EXPECT_EQ(NodeLevelChestIcon::requirement(), 20);
}

TEST_F(StoreTest, ChestCountsStayBetweenZeroAndTheBase)
{
    NodeStarChestIcon::starNeeded = NodeStarChestIcon::kBaseStars;
    for (int i = 0; i < 9; ++i)
        NodeStarChestIcon::addStars(1);
    EXPECT_EQ(NodeStarChestIcon::getStars(), 7);
    NodeStarChestIcon::addStars(-20);
    EXPECT_EQ(store().getInt("star_chest_star", -1), 0);

    // 4 + 40 is cut to the base of 10.
    NodeLevelChestIcon::levelNeeded = NodeLevelChestIcon::baseLevels();
    NodeLevelChestIcon::addLevels(4);
    NodeLevelChestIcon::addLevels(40);
    EXPECT_EQ(NodeLevelChestIcon::getLevels(), 10);
}
