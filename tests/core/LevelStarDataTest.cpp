/*
 * Checks how three score thresholds become mark positions on a bar 198 wide, and that a star comes
 * from an explicit call and not from the score.
 */
#include "src/core/LevelStarData.h"
#include "tests/core/StoreTestSupport.h"

#include <array>
#include <vector>

using store_test::StoreTest;

TEST_F(StoreTest, StarMarksScaleToTheBarAndSurviveBadThresholds)
{
    // A mark is threshold * 198 / last threshold, rounded down: 1000 * 198 / 4000 = 49. Results
    // above the bar are held to 198, and a list without three positive thresholds gets even thirds
    // and a log line.
    struct Case
    {
        std::vector<int> scores;
        std::array<int, 3> marks;
        bool logged;
    };
    // thresholds, mark x positions, logged
    const Case cases[] = {
        {{1000, 2000, 4000}, {49, 99, 198}, false},
        {{300000, 600000, 2000000000}, {0, 0, 198}, false}, // no overflow in the product
        {{1500, 3000, 3000}, {99, 198, 198}, false},
        {{5000, 100, 1000}, {198, 19, 198}, false}, // out of order: held to the bar
        {{1000, 2000}, {66, 132, 198}, true},
        {{}, {66, 132, 198}, true},
        {{1000, 2000, 0}, {66, 132, 198}, true},
        {{1000, 2000, -5}, {66, 132, 198}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.scores));
        const size_t lines = logLines().size();
        EXPECT_EQ(LevelStarData::markPositions(c.scores), c.marks);
        EXPECT_EQ(logLines().size() > lines, c.logged);
    }
}

TEST_F(StoreTest, AWonLevelHoldsOneStarUntilTheNextReset)
{
    LevelStarData::reset();
    LevelStarData::score = 12000;
    EXPECT_EQ(LevelStarData::getStarsCount(), 0);
    LevelStarData::setOneStar();
    // The second call must not add a second star.
    LevelStarData::setOneStar();
    EXPECT_EQ(LevelStarData::getStarsCount(), 1);
    LevelStarData::reset();
    EXPECT_EQ(LevelStarData::getStarsCount(), 0);
    EXPECT_EQ(LevelStarData::score, 0);
}
