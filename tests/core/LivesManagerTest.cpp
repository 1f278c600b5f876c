/*
 * Checks the life count and its time windows on a simulated clock: losing a life starts a refill,
 * unlimited time fills the lives, and further time is added to a running window.
 */
#include "src/core/GameUtils.h"
#include "src/core/LivesManager.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Clock.h"

using store_test::StoreTest;

TEST_F(StoreTest, UnlimitedLivesExtendARunningWindowAndFillTheLives)
{
    EXPECT_EQ(LivesManager::getLives(), 5);
    EXPECT_FALSE(LivesManager::hasUnlimitedLives());

    LivesManager::setLives(4);
    EXPECT_EQ(store().getInt("lose_lives_time"), getGameTime());
    eng::Clock::advance(30);
    LivesManager::setLives(3); // a running refill keeps its start
    EXPECT_EQ(store().getInt("lose_lives_time"), getGameTime() - 30);

    const int start = getGameTime();
    LivesManager::addUnlimitedLives(1800);
    LivesManager::addUnlimitedLives(1800);
    EXPECT_EQ(LivesManager::getUnlimitedEndTime(), start + 3600);
    EXPECT_EQ(LivesManager::getLives(), 5);
    EXPECT_TRUE(LivesManager::hasUnlimitedLives());

    eng::Clock::advance(4000);
    EXPECT_EQ(LivesManager::getUnlimitedSecondsLeft(), 0);
    // The old window has ended, so the new one starts from now and not from the old end.
    LivesManager::addUnlimitedLives(60);
    EXPECT_EQ(LivesManager::getUnlimitedEndTime(), getGameTime() + 60);

    // Stored lives are held to 0..5.
    LivesManager::setLives(9);
    EXPECT_EQ(LivesManager::getLives(), 5);
    LivesManager::setLives(-3);
    EXPECT_EQ(store().getInt("livesNum"), 0);
}
