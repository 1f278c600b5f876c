#include "src/core/FreeCoinsWatches.h"
#include "src/core/LayerFreeCoins.h"
#include "src/core/LayerFreeCoinsReward.h"
#include "src/core/NodeCoins.h"
#include "src/core/NodeFreeCoinsIcon.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include <algorithm>

namespace
{

/// The popup's draw-again button (string-table entry 829), found by its layout name.
eng::ui::Button* drawAgain(eng::Node* popup)
{
    return dynamic_cast<eng::ui::Button*>(popup->seekByName(getTableString(829)));
}

class FreeCoins : public testing_support::GameTest
{
protected:
    eng::KeyValueStore& kv() { return eng::KeyValueStore::shared(); }
    void setWatches(int left, int start)
    {
        kv().setInt(FreeCoinsWatches::kLeftKey, left);
        kv().setInt(FreeCoinsWatches::kStartKey, start);
    }
    std::pair<int, int> watches() const
    {
        auto& store = eng::KeyValueStore::shared();
        return {store.getInt(FreeCoinsWatches::kLeftKey, 4), store.getInt(FreeCoinsWatches::kStartKey, 0)};
    }
    int videoRequests() const
    {
        return int(std::count(sentMessages().begin(), sentMessages().end(), kMessageRewardedVideo));
    }
};

TEST_F(FreeCoins, WatchesComeBackHourlyOnlyAfterTheLastWasSpent)
{
    const int t = 800000000;
    // Four watches spent at t: the clock starts with the last one.
    for (int k = 0; k < 4; ++k)
        FreeCoinsWatches::spend(t - 10 + k);
    EXPECT_EQ(watches(), std::make_pair(0, t - 7));
    setWatches(0, t);

    struct Case
    {
        int left, start; // stored before
        int now;
        int expectedLeft, expectedStart;
    };
    const Case cases[] = {
        {4, 0, t, 4, 0},                          // a new player: nothing runs
        {3, 0, t + 99999, 3, 0},                  // three left and no clock: nothing refills
        {0, t, t + 3599, 0, t},                   // one second short of the first hour
        {0, t, t + 3600, 1, t + 3600},            // the first watch back; the clock keeps running
        {1, t + 3600, t + 4 * 3600, 4, 0},        // all back: the clock stops
        {0, t, t + 3600 * 2 + 1800, 2, t + 7200}, // the half hour already run is kept
        {0, t, t + 10 * 3600, 4, 0},              // ten hours away: all at once
        {0, 0, t, 0, t},                          // no watch and no clock: it starts now
        {0, t + 500, t, 0, t},                    // clock set back, none left: restarts now
        {2, t + 500, t, 2, 0},                    // clock set back, some left: stopped
        {0, -40, t, 0, t},                        // a negative stored start counts as stopped
        {9, 0, t, 4, 0},                          // a stored count beyond four reads four
        {-3, 0, t, 0, t},                         // a negative stored count reads none left
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.start << " at +" << c.now - t);
        setWatches(c.left, c.start);
        FreeCoinsWatches::checkRenew(c.now);
        EXPECT_EQ(FreeCoinsWatches::left(), c.expectedLeft);
        EXPECT_EQ(FreeCoinsWatches::startTime(), c.expectedStart);
    }
    setWatches(0, t);
    EXPECT_EQ(FreeCoinsWatches::secondsToNext(t + 3599), 1);
}

TEST_F(FreeCoins, CardsPayCoinsAndMostDrawsOneBooster)
{
    LayerFreeCoins* popup = LayerFreeCoins::create();
    scene()->addChild(popup);
    int withBooster = 0;
    for (int draw = 0; draw < 400; ++draw)
    {
        popup->refreshReward(0.01f);
        int boosters = 0;
        for (int k = 0; k < LayerFreeCoins::kCards; ++k)
        {
            const GameItem item = LayerFreeCoins::items[size_t(k)];
            const int count = LayerFreeCoins::counts[size_t(k)];
            if (item == GameItem::Coins)
            {
                EXPECT_TRUE(count >= 1000 && count <= 1150 && count % 50 == 0) << count;
                continue;
            }
            ++boosters;
            ASSERT_TRUE(item == GameItem::StartBooster1 || item == GameItem::StartBooster2 || item == GameItem::Undo);
            EXPECT_EQ(count, item == GameItem::Undo && getGameTime() % 100 <= 27 ? 2 : 1);
            EXPECT_EQ(k, getGameTime() % 3);
        }
        ASSERT_LE(boosters, 1);
        withBooster += boosters;
        ASSERT_EQ(popup->card(0)->childCount(), 1u);
    }
    EXPECT_GT(withBooster, 280);
    EXPECT_LT(withBooster, 360);
}

TEST_F(FreeCoins, PopupShowsTheWatchesAndAsksForAVideoOnEveryTap)
{
    RewardedVideo::isReady = true;
    LayerFreeCoins* popup = LayerFreeCoins::create();
    scene()->addChild(popup, 0, getTableString(LayerFreeCoins::kNameEntry));
    EXPECT_EQ(popup->usedText()->text(), "0/4");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(popup->watchMark(k)->isVisible());
    EXPECT_TRUE(popup->watchButton()->isVisible());
    EXPECT_TRUE(drawAgain(popup)->isEnabled());

    tapNode(popup->watchButton());
    stepFrames(1);
    EXPECT_EQ(videoRequests(), 1);
    EXPECT_EQ(RewardedVideo::type, kVideoFreeCoins);
    // A video closed before its end reports nothing: the next tap asks again, without new cards.
    stepSeconds(1.1);
    tapNode(popup->watchButton());
    stepFrames(1);
    EXPECT_EQ(videoRequests(), 2);
    // The draw-again button rests for half a second.
    tapNode(drawAgain(popup));
    stepFrames(1);
    EXPECT_FALSE(drawAgain(popup)->isEnabled());
    stepSeconds(1.1);
    EXPECT_TRUE(drawAgain(popup)->isEnabled());
    tapNode(popup->watchButton());
    stepFrames(1);
    EXPECT_EQ(videoRequests(), 3);

    // No video ready: a message box on the popup's parent instead of a request.
    RewardedVideo::isReady = false;
    popup->updateView();
    EXPECT_FALSE(drawAgain(popup)->isEnabled());
    tapNode(popup->watchButton());
    stepFrames(1);
    EXPECT_EQ(videoRequests(), 3);
    bool box = false;
    for (const auto& child : scene()->children())
        box = box || dynamic_cast<LayerMessageBox*>(child.get());
    EXPECT_TRUE(box);

    // No watch left: the waiting node with the countdown replaces the watch button.
    setWatches(0, getGameTime() - 600);
    popup->updateView();
    EXPECT_EQ(popup->usedText()->text(), "4/4");
    EXPECT_TRUE(popup->watchMark(0)->isVisible());
    EXPECT_TRUE(popup->waitingNode()->isVisible());
    EXPECT_FALSE(popup->watchButton()->isVisible());
    EXPECT_EQ(popup->countdownText()->text(), formatTimeShort(3000));
    // Nor does a video ready ask for one with no watch left: the hidden button takes no tap.
    RewardedVideo::isReady = true;
    tapNode(popup->watchButton());
    EXPECT_EQ(videoRequests(), 3);
}

TEST_F(FreeCoins, AWatchedVideoSpendsAWatchAndPaysTheCardsWithItAndCountsThemInAsTheyLand)
{
    LayerFreeCoins* popup = LayerFreeCoins::create();
    scene()->addChild(popup, 0, getTableString(LayerFreeCoins::kNameEntry));
    LayerFreeCoins::items = {GameItem::Coins, GameItem::Undo, GameItem::Coins};
    LayerFreeCoins::counts = {1000, 2, 1150};
    const int coins = CoinBalance::count();
    const int undos = GameItemStore::getCount(GameItem::Undo);

    LayerFreeCoins::onVideoWatched(scene());
    auto* reward = dynamic_cast<LayerFreeCoinsReward*>(scene()->childByName(LayerFreeCoinsReward::kName));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->localZ(), 1);
    EXPECT_EQ(FreeCoinsWatches::left(), 3);
    EXPECT_EQ(FreeCoinsWatches::startTime(), 0);
    EXPECT_EQ(CoinBalance::count(), coins + 2150) << "paid with the watch";
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos + 2);
    stepSeconds(1.6);
    EXPECT_EQ(NodeCoins::shownCount(), coins); // still flying
    stepSeconds(2);
    EXPECT_EQ(scene()->childByName(LayerFreeCoinsReward::kName), nullptr);
    EXPECT_EQ(NodeCoins::shownCount(), coins + 2150);
    EXPECT_EQ(CoinBalance::count(), coins + 2150);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos + 2);
}

TEST_F(FreeCoins, ARewardPopupThatLeavesBeforeItsFlightStillPaysOnce)
{
    LayerFreeCoins::items = {GameItem::Coins, GameItem::Coins, GameItem::Coins};
    LayerFreeCoins::counts = {1000, 1000, 1000};
    const int coins = CoinBalance::count();
    LayerFreeCoins::onVideoWatched(scene());
    stepSeconds(0.5);
    scene()->childByName(LayerFreeCoinsReward::kName)->removeFromParent();
    EXPECT_EQ(NodeCoins::shownCount(), coins + 3000);
    stepSeconds(3);
    EXPECT_EQ(CoinBalance::count(), coins + 3000);
}

TEST_F(FreeCoins, TheIconShowsFromLevel31WithTheWatchesLeft)
{
    RewardedVideo::isReady = true;
    LevelData::setLevel(30);
    EXPECT_FALSE(LayerFreeCoins::shouldShow());
    NodeFreeCoinsIcon* hidden = NodeFreeCoinsIcon::create();
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->button()->isEnabled());
    EXPECT_FALSE(hidden->badge()->isVisible());

    LevelData::setLevel(31);
    EXPECT_TRUE(LayerFreeCoins::shouldShow());
    NodeFreeCoinsIcon* icon = NodeFreeCoinsIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "4");
    EXPECT_TRUE(icon->badge()->isVisible());

    setWatches(0, getGameTime() - 60);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->badge()->isVisible());
    EXPECT_EQ(icon->statusText()->text(), formatTimeShort(FreeCoinsWatches::secondsToNext(getGameTime())));
    EXPECT_EQ(icon->statusText()->text().substr(0, 3), "58:");

    tapNode(icon->button());
    stepFrames(1);
    EXPECT_NE(dynamic_cast<LayerFreeCoins*>(scene()->childByName(getTableString(LayerFreeCoins::kNameEntry))), nullptr);
}

} // namespace
