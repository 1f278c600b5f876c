// The Jolly Santa event inside a level: the won screen's row banks the level's tickets and a
// lost level banks none; packs bought during a level are owed, claimed and counted through the
// game scene's own purchase poll; the map's icon opens the board on the map.

#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/StringTable.h"
#include "src/events/LayerJollySantaEvent.h"
#include "src/events/LayerJollySantaShopComplete.h"
#include "src/events/NodeJollySantaTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

namespace
{

using J = LayerJollySantaEvent;

// Runs real levels with the event open for another 100000 seconds, so the won and lost screens and
// the game scene's poll act on a stored event list that starts at two tickets, series position 1
// and a guide value of 3.
class JollySantaLevelTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        J::unloadConfig();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() + 100000);
        eng::KeyValueStore::shared().setString("jolly_santa_config", "2*1*3*0*0*0*0*0");
        // The list was written straight into the key-value store, so whatever the model has cached
        // must be dropped before a test reads it, or the string above would go unnoticed.
        J::unloadConfig();
    }
    void TearDown() override
    {
        J::unloadConfig();
        EventScheduler::unloadEventConfigs();
        // The ticket count is static and outlives the scene, so a test that sets it would
        // otherwise hand its tickets to the next one.
        NodeJollySantaTicket::count = 0;
        LevelLoopTest::TearDown();
    }
};

TEST_F(JollySantaLevelTest, AWonLevelBanksItsTicketsAndALostOneNone)
{
    SceneGameDirect* scene = runLevel(30);
    // Set before the won screen exists, as the tickets picked up in this level. The two stored
    // tickets plus these three give the five expected below.
    NodeJollySantaTicket::count = 3;
    LayerLevelWin* screen = LayerLevelWin::create();
    ASSERT_NE(screen, nullptr);
    scene->screen()->addChild(screen, 3, getTableString(LayerLevelWin::kChildNameEntry));
    screen->updateView();
    EXPECT_EQ(J::getTickets(), 5);
    EXPECT_NE(screen->seekByName(getTableString(1982)), nullptr);

    scene = runLevel(31);
    // Were the lost level to bank these two, the total would read 7 instead of staying at 5.
    NodeJollySantaTicket::count = 2;
    LayerLevelLose* lose = LayerLevelLose::create();
    ASSERT_NE(lose, nullptr);
    scene->addChild(lose);
    stepSeconds(1.0);
    EXPECT_EQ(J::getTickets(), 5);
}

TEST_F(JollySantaLevelTest, ThreePacksClaimedInsideALevelPayTheBonusThroughTheGameScenesPoll)
{
    const int wild = GameItemStore::getCount(GameItem::WildCard);
    SceneGameDirect* scene = runLevel(30);
    int claimedAt = 0;
    for (int claim = 1; claim <= 3; ++claim)
    {
        SCOPED_TRACE(claim);
        LayerStoreCoins::changeItemBought(J::kProduct, true);
        stepSeconds(1.2); // the scene's one-second poll
        auto* pack = scene->childAs<LayerJollySantaShopComplete>(LayerJollySantaShopComplete::kName);
        ASSERT_NE(pack, nullptr);
        // The clock is read before the tap because the door lock counts from the claim. Each pass
        // overwrites the value, so after the loop it holds the third claim's time, the one that
        // starts the lock.
        claimedAt = getGameTime();
        tapNode(pack->claimButton());
        stepSeconds(2.3);
    }
    // The third claim closes the series: its position is back at 1 and the bought count at 0,
    // while the two tickets are untouched.
    EXPECT_EQ(eng::KeyValueStore::shared().getString("jolly_santa_config"), "2*1*3*0*0*0*0*0");
    // Each pack holds two wild cards and the series bonus adds two more, so three claims give 3 *
    // 2 + 2 = 8.
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild + 3 * 2 + 2);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt(J::kDoorKey, 0), claimedAt + J::kDoorLockSeconds);
}

} // namespace
