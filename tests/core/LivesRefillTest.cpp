#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LivesManager.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/base/Clock.h"

#include <array>
#include <climits>

namespace
{

using store_test::StoreTest;

int refillStart()
{
    return eng::KeyValueStore::shared().getInt("lose_lives_time", 0);
}

TEST_F(StoreTest, LivesRefillOnePeriodAtATimeAndStopWhenFull)
{
    EXPECT_EQ(LivesManager::updateRefill(), -1); // fresh: full, nothing runs
    LivesManager::setLives(4);
    const int start = getGameTime();
    EXPECT_EQ(LivesManager::updateRefill(), 1800);
    eng::Clock::advance(1799);
    EXPECT_EQ(LivesManager::updateRefill(), 1); // the countdown never shows 0
    eng::Clock::advance(1);
    EXPECT_EQ(LivesManager::updateRefill(), -1);
    EXPECT_EQ(LivesManager::getLives(), 5);
    EXPECT_EQ(refillStart(), 0);

    // 4 -> 3 -> 2 keeps the first start; a long wait fills up at once.
    LivesManager::setLives(4);
    LivesManager::setLives(3);
    LivesManager::setLives(2);
    EXPECT_EQ(refillStart(), start + 1800);
    eng::Clock::advance(1800 + 700);
    EXPECT_EQ(LivesManager::updateRefill(), -1);
    EXPECT_EQ(LivesManager::getLives(), 3);
    EXPECT_EQ(refillStart(), getGameTime()); // the next period starts now, the 700 s are dropped
    EXPECT_EQ(LivesManager::updateRefill(), 1800);
    eng::Clock::advance(5400);
    LivesManager::updateRefill();
    EXPECT_EQ(LivesManager::getLives(), 5);
    EXPECT_EQ(refillStart(), 0);
}

TEST_F(StoreTest, TheRefillPeriodFollowsThePerkAndNeverReachesZero)
{
    struct Case
    {
        int perk;
        int period;
    };
    // perk percent, refill seconds
    constexpr std::array cases = {Case{0, 1800},  Case{10, 1636},  Case{50, 1200},
                                  Case{100, 900}, Case{179899, 1}, Case{INT_MAX / 2, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.perk);
        GameItemStore::addCount(GameItem::BonusLivesRefillPercent,
                                c.perk - GameItemStore::getCount(GameItem::BonusLivesRefillPercent));
        EXPECT_EQ(LivesManager::getRefillPeriod(), c.period);
    }
    // With the shortest period a long absence still refills (no division by zero, no overflow).
    LivesManager::setLives(0);
    eng::KeyValueStore::shared().setInt("lose_lives_time", 1);
    EXPECT_EQ(LivesManager::updateRefill(), -1);
    EXPECT_EQ(LivesManager::getLives(), 5);
}

TEST_F(StoreTest, LivesRefillAcrossClockJumpsAndTheYearEnd)
{
    // Forward by a day: full at once.
    LivesManager::setLives(4);
    LivesManager::setLives(1);
    eng::Clock::advance(86400);
    LivesManager::keepRefillRunning();
    EXPECT_EQ(LivesManager::getLives(), 5);

    // Backward by an hour: no countdown, no lives; the refill restarts from now and runs again.
    LivesManager::setLives(4);
    LivesManager::setLives(3);
    eng::Clock::setSimulated(eng::Clock::epochSeconds() - 3600);
    EXPECT_EQ(LivesManager::updateRefill(), -1);
    EXPECT_EQ(LivesManager::getLives(), 3);
    EXPECT_EQ(LivesManager::keepRefillRunning(), 1800);
    EXPECT_EQ(refillStart(), getGameTime());
    eng::Clock::advance(1800);
    LivesManager::keepRefillRunning();
    EXPECT_EQ(LivesManager::getLives(), 4);
    EXPECT_EQ(LivesManager::keepRefillRunning(), 1800);

    // Across the end of a 365-day year game time gains a day: twenty minutes of local time
    // finish the refill.
    eng::Clock::setSimulated(eng::Clock::fromLocal(2026, 12, 31, 23, 50, 0));
    LivesManager::setLives(5);
    LivesManager::setLives(4);
    EXPECT_EQ(LivesManager::keepRefillRunning(), 1800);
    eng::Clock::advance(20 * 60);
    EXPECT_EQ(LivesManager::keepRefillRunning(), -1);
    EXPECT_EQ(LivesManager::getLives(), 5);
}

TEST_F(StoreTest, UnlimitedLivesEndOnTime)
{
    LivesManager::addUnlimitedLives(1800);
    LivesManager::setLives(4); // a lost level still costs a life meanwhile
    eng::Clock::advance(1799);
    EXPECT_TRUE(LivesManager::hasUnlimitedLives());
    EXPECT_EQ(LivesManager::getUnlimitedSecondsLeft(), 1);
    eng::Clock::advance(1);
    EXPECT_FALSE(LivesManager::hasUnlimitedLives());
    EXPECT_EQ(LivesManager::getUnlimitedSecondsLeft(), 0);
    // The refill ran under the window: one life came back after its period.
    LivesManager::updateRefill();
    EXPECT_EQ(LivesManager::getLives(), 5);
}

} // namespace
