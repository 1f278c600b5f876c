/*
 * Exercises both directions of the bridge to Java: messages, events and log lines going out, and
 * reports coming in. Outgoing interstitial requests pass a chain of gates made of the no_ad count,
 * the remote interval and the player's level, and end as a sent message, a house-ad flag or
 * nothing. Incoming reports enter through the platform functions and change game state only when a
 * frame is stepped, after installJavaReportHandlers has run. Remote values, the key-value store
 * and static flags of LayerStoreCoins and RewardedVideo are the shared state that the tests set
 * and read.
 */
#include "src/core/JavaCalls.h"

#include "engine/storage/KeyValueStore.h"
#include "platform/NativeHandlers.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/RewardedVideo.h"
#include "tests/common/GameTest.h"

#include <climits>
#include <thread>
#include <vector>

namespace
{

using JavaCalls = testing_support::GameTest;

TEST_F(JavaCalls, RemoteValuesEventsAndLogLinesReachTheJavaSide)
{
    setRemote(kRemoteScreenAspect, 216);
    EXPECT_EQ(getRemoteValue(kRemoteScreenAspect), 216);
    EXPECT_EQ(getRemoteValue(kRemoteAdInterval), -1);
    trackEvent("level_win2", "101@7");
    logToJava("hello");
    ASSERT_EQ(sentEvents().size(), 1u);
    EXPECT_EQ(sentEvents()[0].name, "level_win2");
    EXPECT_EQ(sentEvents()[0].data, "101@7");
    EXPECT_EQ(bridge().logLines(), std::vector<std::string>{"hello"});
}

TEST_F(JavaCalls, CodesOtherThanTheInterstitialGoStraightThrough)
{
    // With no_ad at 100 the interstitial would be held back, so the codes arriving unchanged and
    // in order shows that they skip that gate, unknown codes such as 51 included.
    eng::KeyValueStore::shared().setInt("no_ad", 100);
    for (int code : {int(kMessageRewardedVideo), int(kMessageRateApp), int(kMessageLevelStart), 51, 149})
        sendJavaMessage(code);
    EXPECT_EQ(sentMessages(), (std::vector<int>{8, 30, 201, 51, 149}));
}

TEST_F(JavaCalls, AdsAreAllowedFromTheRemoteFirstAdLevel)
{
    struct Case
    {
        int level, remote20;
        bool allowed;
    };
    // Ads start at the level equal to the remote value: 6 with 6 is allowed, 5 with 6 is not. A
    // missing value reads as -1, which no level is below, so ads are allowed from level 1.
    const Case cases[] = {{1, -1, true}, {5, 6, false}, {6, 6, true}, {4600, 4601, false}, {1, 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " remote " << c.remote20);
        LevelData::setLevel(c.level);
        if (c.remote20 == -1)
            bridge().clearRemoteValue(kRemoteFirstAdLevel);
        else
            setRemote(kRemoteFirstAdLevel, c.remote20);
        EXPECT_EQ(adsAllowedByLevel(), c.allowed);
    }
}

TEST_F(JavaCalls, InterstitialIsSilencedByNoAd)
{
    eng::KeyValueStore::shared().setInt("no_ad", 100);
    sendJavaMessage(kMessageInterstitial);
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_FALSE(LayerStoreCoins::isShowOurBigAd);
    // 100 is the first count seen to silence the ad; at 99 the request goes out as code 3.
    eng::KeyValueStore::shared().setInt("no_ad", 99);
    sendJavaMessage(kMessageInterstitial);
    EXPECT_EQ(sentMessages(), std::vector<int>{3});
}

// The interval is checked and its start time stored before the level is looked at. A request that
// shows nothing because of the level therefore still delays the next one, and swapping the two
// steps would change when the first ad appears.
TEST_F(JavaCalls, InterstitialIntervalIsConsumedBeforeTheLevelTest)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    LevelData::setLevel(10);
    setRemote(kRemoteFirstAdLevel, 20); // below the ad level: the house ad instead
    setRemote(kRemoteFirstHouseAdLevel, 30);
    setRemote(kRemoteAdInterval, 60);

    const int start = getGameTime();
    sendJavaMessage(kMessageInterstitial);
    // Nothing sent and no house ad (level 10 < 30), but the interval started.
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_FALSE(LayerStoreCoins::isShowOurBigAd);
    EXPECT_EQ(store.getInt("last_show_ad_time"), start);

    // Level 25 is past the first ad level of 20, so from here only the interval can hold the
    // request back.
    LevelData::setLevel(25);
    eng::Clock::advance(59);
    sendJavaMessage(kMessageInterstitial);
    EXPECT_TRUE(sentMessages().empty()) << "inside the interval";
    // A refused request must not move the stored time, or frequent requests would push the next ad
    // away for good.
    EXPECT_EQ(store.getInt("last_show_ad_time"), start);

    // 59 + 1 seconds: the request passes at exactly the interval, and the stored time moves to
    // start + 60.
    eng::Clock::advance(1);
    sendJavaMessage(kMessageInterstitial);
    EXPECT_EQ(sentMessages(), std::vector<int>{3});
    EXPECT_EQ(store.getInt("last_show_ad_time"), start + 60);
}

TEST_F(JavaCalls, WithoutAnIntervalEveryRequestPassesAndNothingIsWritten)
{
    // A missing interval (-1) and an interval of 0 both mean no waiting, and the time key is not
    // even created.
    for (int interval : {-1, 0})
    {
        SCOPED_TRACE(interval);
        if (interval < 0)
            bridge().clearRemoteValue(kRemoteAdInterval);
        else
            setRemote(kRemoteAdInterval, interval);
        clearSent();
        sendJavaMessage(kMessageInterstitial);
        sendJavaMessage(kMessageInterstitial);
        EXPECT_EQ(sentMessages(), (std::vector<int>{3, 3}));
        EXPECT_FALSE(eng::KeyValueStore::shared().has("last_show_ad_time"));
    }
}

TEST_F(JavaCalls, BelowTheAdLevelTheHouseAdIsDue)
{
    LevelData::setLevel(3);
    setRemote(kRemoteFirstAdLevel, 10);
    // Remote value 21 missing (-1): every gated request sets the house-ad flag.
    sendJavaMessage(kMessageInterstitial);
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_TRUE(LayerStoreCoins::isShowOurBigAd);

    // The flag is static and stays set until someone clears it, so it is reset by hand before the
    // next request. Level 3 is then below a house-ad level of 4 and meets one of 3.
    LayerStoreCoins::isShowOurBigAd = false;
    setRemote(kRemoteFirstHouseAdLevel, 4);
    sendJavaMessage(kMessageInterstitial);
    EXPECT_FALSE(LayerStoreCoins::isShowOurBigAd);
    setRemote(kRemoteFirstHouseAdLevel, 3);
    sendJavaMessage(kMessageInterstitial);
    EXPECT_TRUE(LayerStoreCoins::isShowOurBigAd);
}

TEST_F(JavaCalls, ReportsTakeEffectOnTheMainThreadAtTheNextFrame)
{
    installJavaReportHandlers();
    platform::sendVideoStatus(1);
    platform::sendVideoWatched();
    // The return value only says that the index was accepted; the purchase itself is counted when
    // the frame runs.
    EXPECT_TRUE(platform::notifyItemBought(3));
    EXPECT_FALSE(RewardedVideo::isReady) << "nothing runs before the frame";
    EXPECT_FALSE(LayerStoreCoins::isItemBought(3));
    stepFrames(1);
    EXPECT_TRUE(RewardedVideo::isReady);
    EXPECT_TRUE(RewardedVideo::isWatchFinish);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("item_bought3"), 1);

    // Status 1 made the video ready and status 2 takes that back.
    platform::sendVideoStatus(2);
    stepFrames(1);
    EXPECT_FALSE(RewardedVideo::isReady);
}

TEST_F(JavaCalls, PurchasesCountOncePerReportAndOnlyForPurchaseIndices)
{
    installJavaReportHandlers();
    // The same purchase reported twice, from Java threads of their own, counts twice.
    std::thread a([] { platform::notifyItemBought(99); });
    std::thread b([] { platform::notifyItemBought(99); });
    // Both threads are joined before the frame is stepped, so both reports are waiting by then and
    // the count of 2 does not depend on timing.
    a.join();
    b.join();
    EXPECT_TRUE(platform::notifyItemBought(1));
    // Purchase indices run from 1 to 99. The values just outside and a negative one are refused at
    // once, and no store key is created for them.
    for (int index : {0, 100, -1, 150})
        EXPECT_FALSE(platform::notifyItemBought(index)) << index;
    stepFrames(1);
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    EXPECT_EQ(store.getInt("item_bought99"), 2);
    EXPECT_EQ(store.getInt("item_bought1"), 1);
    for (const char* key : {"item_bought0", "item_bought100", "item_bought-1", "item_bought150"})
        EXPECT_FALSE(store.has(key)) << key;

    // The poll counts down, never below 0.
    LayerStoreCoins::changeItemBought(1, false);
    LayerStoreCoins::changeItemBought(1, false);
    EXPECT_EQ(store.getInt("item_bought1"), 0);
    EXPECT_FALSE(LayerStoreCoins::isItemBought(1));
}

// At INT_MAX another purchase leaves the count as it is, where adding 1 would overflow. A negative
// count taken down by one ends at 0, not at -5.
TEST_F(JavaCalls, StoredPurchaseCountsOutOfRangeNeitherWrapNorGoNegative)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("item_bought5", INT_MAX);
    LayerStoreCoins::changeItemBought(5, true);
    EXPECT_EQ(store.getInt("item_bought5"), INT_MAX);
    store.setInt("item_bought6", -4);
    LayerStoreCoins::changeItemBought(6, false);
    EXPECT_EQ(store.getInt("item_bought6"), 0);
}

TEST_F(JavaCalls, HouseAdOfferNeedsTheRemoteHouseAdLevel)
{
    installJavaReportHandlers();
    struct Case
    {
        int level, remote21;
        bool due;
    };
    const Case cases[] = {{5, 6, false}, {6, 6, true}, {1, -1, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " remote " << c.remote21);
        // The previous case may have set the static flag; without this reset the last row would
        // pass even if its report did nothing.
        LayerStoreCoins::isShowOurBigAd = false;
        LevelData::setLevel(c.level);
        if (c.remote21 == -1)
            bridge().clearRemoteValue(kRemoteFirstHouseAdLevel);
        else
            setRemote(kRemoteFirstHouseAdLevel, c.remote21);
        platform::notifyShowOurBigAd();
        stepFrames(1);
        EXPECT_EQ(LayerStoreCoins::isShowOurBigAd, c.due);
    }
}

TEST_F(JavaCalls, OfferwallStatusChangesNothing)
{
    // The handlers are installed so that the reports are delivered for real; without them,
    // unchanged state would prove nothing.
    installJavaReportHandlers();
    for (int status : {0, 1, 2, -7})
        platform::sendOfferwallStatus(status);
    stepFrames(1);
    EXPECT_FALSE(RewardedVideo::isReady);
    EXPECT_FALSE(RewardedVideo::isWatchFinish);
    EXPECT_FALSE(LayerStoreCoins::isShowOurBigAd);
    EXPECT_TRUE(sentMessages().empty());
}

} // namespace
