/*
 * Drives the video offer through its stored check count, its two layers and the coin balance. The
 * first test steps the count in the shared key-value store; the other two put the offer on the
 * scene, tap its buttons and step time so that closing and payment can play out. An observer of
 * "check_show_layer" tells the two ways out apart: closing the offer sends it once, the paid way
 * does not.
 */
#include "src/core/LayerWatchVideoX2.h"
#include "src/core/LayerWatchVideoX2Result.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/JavaCalls.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include <algorithm>
#include <climits>

namespace
{

class WatchVideoX2 : public testing_support::GameTest
{
protected:
    int stored() const { return eng::KeyValueStore::shared().getInt(LayerWatchVideoX2::kCountKey, 0); }
    int videoRequests() const
    {
        return int(std::count(sentMessages().begin(), sentMessages().end(), kMessageRewardedVideo));
    }
};

TEST_F(WatchVideoX2, EveryThirteenthCheckFromLevel20LetsTheOfferThrough)
{
    LevelData::setLevel(19);
    // Twelve is one short of a hit, so the same stored value shows both sides of the level limit:
    // refused and left alone at 19, raised to 13 and let through at 20.
    eng::KeyValueStore::shared().setInt(LayerWatchVideoX2::kCountKey, 12);
    EXPECT_FALSE(LayerWatchVideoX2::shouldShowPopup());
    EXPECT_EQ(stored(), 12); // not counted below level 20

    LevelData::setLevel(20);
    EXPECT_TRUE(LayerWatchVideoX2::shouldShowPopup());
    EXPECT_EQ(stored(), 13);
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(LayerWatchVideoX2::shouldShowPopup()) << k;
    EXPECT_TRUE(LayerWatchVideoX2::shouldShowPopup());

    // Damaged counts keep counting instead of wrapping or never arriving.
    eng::KeyValueStore::shared().setInt(LayerWatchVideoX2::kCountKey, -50);
    // A negative count is taken as zero before the one is added, hence 1 and not -49.
    LayerWatchVideoX2::shouldShowPopup();
    EXPECT_EQ(stored(), 1);
    eng::KeyValueStore::shared().setInt(LayerWatchVideoX2::kCountKey, INT_MAX);
    LayerWatchVideoX2::shouldShowPopup();
    EXPECT_EQ(stored(), 0);
}

TEST_F(WatchVideoX2, TheOfferAsksForAVideoAndTheResultPaysSixThousandOnce)
{
    int checks = 0;
    eng::Notifications::instance().addObserver(this, "check_show_layer", [&checks] { ++checks; });
    const std::string offerName = getTableString(LayerWatchVideoX2::kNameEntry);
    LayerWatchVideoX2* offer = LayerWatchVideoX2::create();
    scene()->addChild(offer, 0, offerName);
    stepFrames(1);
    tapNode(offer->watchButton());
    stepFrames(1);
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_EQ(RewardedVideo::type, kVideoDoubleReward);
    EXPECT_EQ(offer->parent(), scene()); // the offer stays open

    // Read before the reward, so the exact +6000 further down also proves that the second tap paid
    // nothing: two payments would give +12000.
    const int coins = CoinBalance::count();
    LayerWatchVideoX2::onVideoWatched(scene());
    EXPECT_EQ(scene()->childByName(offerName), nullptr);
    auto* result = dynamic_cast<LayerWatchVideoX2Result*>(scene()->childByName(LayerWatchVideoX2Result::kName));
    ASSERT_NE(result, nullptr);
    stepFrames(1);
    tapNode(result->okButton());
    stepFrames(1);
    tapNode(result->closeButton()); // a second tap while it closes
    stepSeconds(0.4);
    EXPECT_EQ(scene()->childByName(LayerWatchVideoX2Result::kName), nullptr);
    stepSeconds(2.5);
    EXPECT_EQ(CoinBalance::count(), coins + 6000);
    eng::Notifications::instance().removeAllObservers(this);
    EXPECT_EQ(checks, 0);
}

TEST_F(WatchVideoX2, ClosingTheOfferLetsTheChainGoOn)
{
    int checks = 0;
    // The lambda refers to the local counter, so the observer has to go before the test returns.
    eng::Notifications::instance().addObserver(this, "check_show_layer", [&checks] { ++checks; });
    LayerWatchVideoX2* offer = LayerWatchVideoX2::create();
    scene()->addChild(offer);
    stepFrames(1);
    tapNode(offer->closeButton());
    stepFrames(1);
    tapNode(offer->closeButton()); // a second tap while it closes
    stepSeconds(0.4);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(scene()->childCount(), 0u);
    EXPECT_EQ(videoRequests(), 0);
    eng::Notifications::instance().removeAllObservers(this);
}

} // namespace
