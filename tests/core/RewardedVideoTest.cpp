#include "src/core/JavaCalls.h"
#include "src/core/RewardedVideo.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "platform/NativeHandlers.h"

#include <vector>

namespace
{

class RewardedVideoTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        installJavaReportHandlers();
        // Two listeners, as two features would register: each pays only for its own request.
        for (int own : {int(kVideoBooster), int(kVideoFreeCoins)})
            eng::Notifications::instance().addObserver(&grants_[size_t(own == kVideoBooster ? 0 : 1)],
                                                       RewardedVideo::kWatchedNotification,
                                                       [this, own]
                                                       {
                                                           if (RewardedVideo::type == own)
                                                               ++grants_[size_t(own == kVideoBooster ? 0 : 1)];
                                                       });
        scene()->addChild(RewardedVideo::create());
    }
    void TearDown() override
    {
        for (int& g : grants_)
            eng::Notifications::instance().removeAllObservers(&g);
        GameTest::TearDown();
    }
    int boosterGrants() const { return grants_[0]; }
    int coinGrants() const { return grants_[1]; }

    std::vector<int> grants_ = {0, 0};
};

TEST_F(RewardedVideoTest, AReportPaysTheRequestOnceAndOnlyItsOwnListener)
{
    RewardedVideo::request(kVideoBooster);
    EXPECT_EQ(sentMessages(), std::vector<int>{8});
    EXPECT_EQ(RewardedVideo::type, kVideoBooster);

    // Two reports within one second are announced once.
    platform::sendVideoWatched();
    platform::sendVideoWatched();
    stepSeconds(1.05);
    EXPECT_EQ(boosterGrants(), 1);
    EXPECT_EQ(coinGrants(), 0);
    EXPECT_EQ(RewardedVideo::type, kVideoNone);

    // A late or repeated report with no request pending pays nothing.
    platform::sendVideoWatched();
    stepSeconds(1.05);
    EXPECT_EQ(boosterGrants(), 1);
    EXPECT_FALSE(RewardedVideo::isWatchFinish);

    // The next request pays again, to its own listener.
    RewardedVideo::request(kVideoFreeCoins);
    platform::sendVideoWatched();
    stepSeconds(1.05);
    EXPECT_EQ(coinGrants(), 1);
    EXPECT_EQ(boosterGrants(), 1);
}

TEST_F(RewardedVideoTest, AReportWithNoSceneRunningWaitsForTheNextPoll)
{
    RewardedVideo::request(kVideoBooster);
    RewardedVideo::isWatchFinish = true; // reported while no poll ran
    scene()->removeAllChildren();
    stepSeconds(2);
    EXPECT_EQ(boosterGrants(), 0);
    EXPECT_TRUE(RewardedVideo::isWatchFinish);
    // Two polling nodes announce it once.
    scene()->addChild(RewardedVideo::create());
    scene()->addChild(RewardedVideo::create());
    stepSeconds(1.05);
    EXPECT_EQ(boosterGrants(), 1);
}

} // namespace
