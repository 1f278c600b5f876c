// The autoplay of the host through the touch path: with a fixed seed the first levels are won
// and the win sequence pays the stock coins.

#include "src/cardgame/CardTableAutoplay.h"

#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameConfig.h"
#include "src/core/LevelStarData.h"
#include "tests/common/GameTest.h"

#include <cstdio>

namespace
{

class CardTableAutoplayTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::unload();
        GameTest::TearDown();
    }
};

TEST_F(CardTableAutoplayTest, WinsTheFirstLevelsAndReportsEach)
{
    eng::random::seed(7);
    CardTableAutoplay::startLevel(1);
    for (int n = 1; n <= 3; ++n)
    {
        SCOPED_TRACE(n);
        stepFrames(2);
        const std::string line = CardTableAutoplay::playRunningLevel([this] { stepFrames(1); });
        int level = 0, moves = 0, stock = 0, coins = 0;
        char result[8] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "level %d %7s moves=%d stock=%d coins=%d", &level, result, &moves, &stock,
                              &coins),
                  5)
            << line;
        EXPECT_EQ(level, n);
        EXPECT_STREQ(result, "won") << line;
        EXPECT_EQ(moves, LevelData::getTableCardCount(0));
        // The stock left pays its coins, the streaks and the won screen's level coins the rest.
        ASSERT_NE(LayerCardTable::getInstance(), nullptr);
        EXPECT_EQ(coins, stock * LevelData::bottomCardRewardCoins +
                             LayerCardTable::getInstance()->model().streakCoinsCount() +
                             LayerLevelWin::levelCoins(n, 0));
        // The star figures learn the cards left on the table and in the stock.
        EXPECT_EQ(LevelStarData::tableLeft, 0);
        EXPECT_EQ(LevelStarData::leftCardsCount, stock);
        EXPECT_GT(stock, 0);
        CardTableAutoplay::startLevel(n + 1);
    }
    stepFrames(2);
    EXPECT_EQ(LevelData::level(), 4);
    EXPECT_EQ(LayerCardTable::getInstance()->level(), 4);
}

TEST_F(CardTableAutoplayTest, ALevelWithoutMovesIsLost)
{
    eng::Resources::shared().clear(); // no level file: the table has nothing to play
    CardTableAutoplay::startLevel(9);
    stepFrames(2);
    const std::string line = CardTableAutoplay::playRunningLevel([this] { stepFrames(1); }, 5.0);
    EXPECT_EQ(line.rfind("level 9 lost", 0), 0u) << line;
}

} // namespace
