// The snowman rider over the real store and the stepped stage: the model's reset, prices and
// affordable rides, the window; the ride of ride 1 caught frame by frame, lane swipes, a ride left
// short of four catches; the level-won strip; the haul bought through the purchase poll; stores
// that were never reset or hold unknown kinds.

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/passes/LayerSnowmanRiderComplete.h"
#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/LayerSnowmanRiderPopups.h"
#include "src/passes/LayerSnowmanRiderShop.h"
#include "src/passes/LayerSnowmanRiderWin.h"
#include "src/passes/NodeSnowmanRiderIcon.h"
#include "src/passes/NodeSnowmanTicket.h"
#include "tests/common/GameTest.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using E = LayerSnowmanRiderEvent;

// The rider's state, the event configs and the ticket count are static and outlive a test, so they
// are cleared before and after each one. Every test starts with an open event and nothing loaded
// from the store.
class SnowmanRiderTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        // 50000 s is inside the 86400 s in which the event counts as open. With a later end time
        // the seconds left would read -1.
        EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 50000);
        NodeSnowmanTicket::count = 0;
    }
    void TearDown() override
    {
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        NodeSnowmanTicket::count = 0;
        GameTest::TearDown();
    }
    // Replaces the saved state with a raw list. Its fields are tickets, finished flag, ride
    // number, four booster kinds, a field that is 11 in all full lists here, four booster counts,
    // coins, two more fields and the guide step. A list may stop early, as "0*0*3" does.
    static void store(const std::string& list)
    {
        eng::KeyValueStore::shared().setString("snowman_rider_config", list);
        // The loaded copy has to go after the write, or the getters would keep answering from the
        // old state.
        E::unloadConfig();
    }
    // Reads the store directly, past the loaded copy, so a comparison shows what was really saved.
    static std::string stored() { return eng::KeyValueStore::shared().getString("snowman_rider_config", ""); }
    // Adds the screen under its table name, which is how child() finds it again, and waits 0.6 s
    // for it to open. It returns a value, and gtest's ASSERT macros need a void function, so
    // creation is checked with EXPECT.
    E* open()
    {
        E* layer = E::create();
        EXPECT_NE(layer, nullptr);
        scene()->addChild(layer, 0, getTableString(E::kNameEntry));
        stepSeconds(0.6);
        return layer;
    }
    eng::Node* child(int entry) const { return scene()->childByName(getTableString(entry)); }
    /// Taps play and steps until the snowman takes swipes.
    void startRide(E* layer)
    {
        // Button 4 is play. The caller needs enough tickets for the ride and guide step 5, because
        // the tutorial's pauses would stop the ride. The layer stays busy and refuses swipes
        // during the start, which the 2.9 s cover.
        tapNode(layer->button(4));
        stepSeconds(2.9);
        ASSERT_TRUE(layer->isRiding());
        ASSERT_FALSE(layer->isBusy());
    }
};

// --- the model -----------------------------------------------------------------------------------

TEST_F(SnowmanRiderTest, ResetWritesAFreshRunAndKeepsTheGuideStep)
{
    EXPECT_EQ(E::getTickets(), 0); // an empty store reads zeros
    EXPECT_EQ(E::getRideNumber(), 0);
    EXPECT_EQ(E::getRewardKind(0), 0);
    // This list has seventeen values, one more than reset writes, so the last 44 must disappear.
    // Of the others, only the guide step 3 in sixteenth place may survive.
    store("12*1*7*2*2*2*2*11*5*5*5*5*900*1*1*3*44");
    E::reset();
    EXPECT_EQ(stored(), "30*0*1*-1*-1*-1*-1*11*0*0*0*0*0*0*0*3");
    // 30 - 50 and later 20 - 50 would both be negative; the count stops at 0 instead.
    E::addTickets(-50);
    EXPECT_EQ(E::getTickets(), 0);
    E::addTickets(20);
    E::addTickets(-50);
    EXPECT_EQ(E::getTickets(), 0);
}

// The price starts at 30 and depends on the ride number. With 100 tickets at ride 1, three rides
// cost 30 + 32 + 34 = 96, which leaves 4 toward the fourth at 36. All eight prices add up to 282,
// so 282 tickets pay the whole table and the next price is 30 again.
TEST_F(SnowmanRiderTest, PricesAndAffordableRides)
{
    struct Case
    {
        int tickets, ride;
        bool enough;
        int cost;
        float rides, leftover, next;
    };
    const Case cases[] = {
        // tickets, ride, enough, cost, (rides, leftover, next price)
        {29, 1, false, 30, 0, 29, 30}, {30, 1, true, 30, 1, 0, 32},
        {100, 1, true, 30, 3, 4, 36},  {100, 9, true, 38, 3, 4, 36},  // the projection starts the table again at 30
        {282, 1, true, 30, 8, 0, 30},  {20, 0, false, 30, 0, 20, 30}, // a store never reset reads as ride 1
        {40, 12, true, 38, 1, 10, 32},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets at ride " + std::to_string(c.ride));
        // Only the first three fields are written, which is all that the prices depend on:
        // tickets, not finished, ride number.
        store(std::to_string(c.tickets) + "*0*" + std::to_string(c.ride));
        EXPECT_EQ(E::hasEnoughTickets(), c.enough);
        EXPECT_EQ(E::getRideCost(), c.cost);
        const E::Affordable a = E::getAffordableRides();
        EXPECT_EQ(a.rides, c.rides);
        EXPECT_EQ(a.leftover, c.leftover);
        EXPECT_EQ(a.nextCost, c.next);
    }
}

// Compares affordableRides with a plain simulation that buys ride after ride, so that a shortcut
// over whole passes of the table cannot drift from the real sequence.
TEST_F(SnowmanRiderTest, AffordableRidesMatchTheWalkForAnyCount)
{
    // The walk of the price table, one ride at a time.
    const auto walk = [](long long n, int ride)
    {
        long long rides = 0;
        // The first pass starts at the current ride and ends at ride 8. From ride 9 on this loop
        // is skipped and the walk begins at ride 1's price.
        for (int k = std::max(1, ride); k <= 8; ++k, ++rides)
            if (n < E::priceOfRide(k))
                return E::Affordable{float(rides), float(n), float(E::priceOfRide(k))};
            else
                n -= E::priceOfRide(k);
        // Whole passes of the eight prices repeat until one cannot be paid, which always happens
        // because each price is above zero.
        for (;;)
            for (int k = 1; k <= 8; ++k, ++rides)
                if (n < E::priceOfRide(k))
                    return E::Affordable{float(rides), float(n), float(E::priceOfRide(k))};
                else
                    n -= E::priceOfRide(k);
    };
    // The counts lie around multiples of the table's total of 282. From ride 1, 281 tickets pay
    // seven rides, 283 pay eight with 1 left, and 564 pay sixteen with none left. Rides 8 and 9
    // test the last entry and the step past it.
    for (int ride : {1, 3, 8, 9})
        for (int tickets : {0, 281, 283, 564, 1000, 4321, 99999})
        {
            SCOPED_TRACE(std::to_string(tickets) + " at ride " + std::to_string(ride));
            const E::Affordable a = E::affordableRides(tickets, ride);
            const E::Affordable b = walk(tickets, ride);
            EXPECT_EQ(a.rides, b.rides);
            EXPECT_EQ(a.leftover, b.leftover);
            EXPECT_EQ(a.nextCost, b.nextCost);
        }
    // The largest 32-bit count holds about 7.6 million passes of 282, or 60.9 million rides. A
    // float cannot hold every whole number of that size, so a bound is checked. The leftover must
    // be below the next price, which is at most 38.
    const E::Affordable big = E::affordableRides(2147483647, 1);
    EXPECT_GT(big.rides, 6.0e7f);
    EXPECT_LT(big.leftover, 38);
}

TEST_F(SnowmanRiderTest, TheWindowAndTheIconOpenAtOneDay)
{
    E::reset();
    // The window includes its edge: 86400 s left is open, while 86401 s and 0 s both read -1.
    EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 86400);
    EXPECT_EQ(E::getSecondsLeft(), 86400);
    NodeSnowmanRiderIcon* icon = NodeSnowmanRiderIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->badge()->isVisible()); // 30 tickets pay ride 1
    EXPECT_EQ(icon->badgeText()->text(), "1");
    EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 86401);
    EXPECT_EQ(E::getSecondsLeft(), -1);
    icon->updateView(); // the icon's tick
    EXPECT_FALSE(icon->isVisible());
    EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime());
    EXPECT_EQ(E::getSecondsLeft(), -1);

    // Its tap opens the ride screen once.
    EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 5000);
    // The icon was hidden above, so its tick needs time to show it again before it can be tapped.
    stepSeconds(1.1);
    tapNode(icon->childByName("Button"));
    stepSeconds(0.1);
    tapNode(icon->childByName("Button"));
    stepSeconds(0.1);
    // Screens are counted by type, since a lookup by name would not reveal a second one opened by
    // the second tap.
    int screens = 0;
    for (eng::Node* n : scene()->children())
        screens += dynamic_cast<E*>(n) != nullptr ? 1 : 0;
    EXPECT_EQ(screens, 1);
    EXPECT_NE(dynamic_cast<E*>(child(E::kNameEntry)), nullptr);
}

// --- the ride ------------------------------------------------------------------------------------

TEST_F(SnowmanRiderTest, RideOneInTheMiddleLaneCatchesItsFourBoostersAndFourteenPiles)
{
    E::reset();
    // Step 5 is past the tutorial's pauses, so the ride runs through without stopping.
    E::setGuideStep(5);
    E* layer = open();
    EXPECT_TRUE(layer->pricePanel()->isVisible());
    EXPECT_FALSE(layer->notEnoughPanel()->isVisible());
    startRide(layer);
    EXPECT_EQ(E::getTickets(), 0); // paid at the tap
    // Single frames stop the loop right when the finish begins, before the run-on ends and the
    // shop opens. The limit of 2400 frames keeps a ride that never finishes from hanging the test;
    // the assertion after the loop then reports it.
    int frames = 0;
    while (!layer->isFinishing() && frames < 40 * 60)
    {
        stepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(layer->isFinishing());
    // The fourth booster stands in column 48, and its catch starts the finish.
    EXPECT_EQ(layer->lastCaughtColumn(), 48);
    const E::Haul& haul = layer->rideHaul();
    // Kinds and counts pair up by slot: 3 of kind 0, 20 of kind 2, then 3 of kind 1 twice. Equal
    // kinds keep their own slots and are not merged.
    EXPECT_EQ(haul.kinds, (std::array<int, 4>{0, 2, 1, 1}));
    EXPECT_EQ(haul.counts, (std::array<int, 4>{3, 20, 3, 3}));
    EXPECT_EQ(haul.coins, 12600);
    EXPECT_EQ(layer->coinLabel()->text(), "12,600");
    // The haul is stored at the finish in one save.
    EXPECT_EQ(stored(), "0*1*1*0*2*1*1*11*3*20*3*3*12600*0*0*5");
    ASSERT_NE(layer->runningSound(), -1);
    EXPECT_TRUE(eng::Audio::instance().isPlaying(layer->runningSound()));

    // After the last catch the snowman still runs to the end of the track. The time for that
    // follows from the percent already scrolled, and 3 s more let the shop appear.
    stepSeconds(E::runOnSeconds(layer->scrolledPercent()) + 3.0);
    EXPECT_FALSE(layer->isFinishing());
    EXPECT_FALSE(eng::Audio::instance().isPlaying(layer->runningSound())); // paused by id
    EXPECT_TRUE(layer->roadTimeline()->isPaused());
    eng::Node* shop = child(LayerSnowmanRiderShop::kNameEntry);
    ASSERT_NE(dynamic_cast<LayerSnowmanRiderShop*>(shop), nullptr);
    EXPECT_TRUE(layer->button(5)->isVisible());
    EXPECT_TRUE(layer->button(2)->isEnabled());

    // The shop closed, the next ride: ride 2, an empty strip, not finished, and its static track.
    touchTap(shop->seekByName(getTableString(snowman_popups::kClose)));
    stepSeconds(1);
    EXPECT_EQ(child(LayerSnowmanRiderShop::kNameEntry), nullptr);
    touchTap(layer->button(5));
    stepFrames(1);
    EXPECT_EQ(E::getRideNumber(), 2);
    EXPECT_FALSE(E::isFinished());
    EXPECT_EQ(layer->rideIndex(), 1);
    EXPECT_EQ(layer->cellKind(1, 11), 1);
    EXPECT_NE(layer->cellNode(1, 2), nullptr);
    // The boosters of slots 0 and 1 are children with tags 3 and 4, so a missing child means an
    // empty slot.
    EXPECT_EQ(layer->rewardSlot(0)->childByTag(3), nullptr);
    EXPECT_TRUE(layer->notEnoughPanel()->isVisible()); // 0 tickets for 32
    EXPECT_FALSE(layer->button(4)->isEnabled());
}

TEST_F(SnowmanRiderTest, SwipesChangeLaneFromEightPointsAndOnlyBetweenMoves)
{
    E::reset();
    E::setGuideStep(5);
    E* layer = open();
    layer->swipe(20);
    EXPECT_EQ(layer->lane(), 0); // busy until the ride lets the snowman go
    startRide(layer);
    // The height of the middle lane is the reference; the lanes lie 155 points apart.
    const float y = layer->snowman()->positionY();
    layer->swipe(7.9f);
    EXPECT_EQ(layer->lane(), 0);
    layer->swipe(8);
    EXPECT_EQ(layer->lane(), 1);
    // Both swipes fall into the running move and are dropped, not queued: the snowman still ends
    // one lane up.
    layer->swipe(8); // during the 0.666 s move
    layer->swipe(-8);
    EXPECT_EQ(layer->lane(), 1);
    stepSeconds(0.7);
    EXPECT_FLOAT_EQ(layer->snowman()->positionY(), y + 155);
    layer->swipe(30);
    EXPECT_EQ(layer->lane(), 1); // no lane above the top

    // Through the touch dispatch: a move of 8 points down.
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // From 400 to 392 is -8, exactly the threshold, downward.
    touches.dispatch(eng::TouchDispatch::Phase::Began, 3, {600, 400});
    touches.dispatch(eng::TouchDispatch::Phase::Moved, 3, {600, 392});
    touches.dispatch(eng::TouchDispatch::Phase::Ended, 3, {600, 392});
    EXPECT_EQ(layer->lane(), 0);
    stepSeconds(0.7);
    layer->swipe(-8);
    // The wait outlasts the move, so the next swipe is refused for the missing lane and not for a
    // move still running.
    stepSeconds(0.7);
    EXPECT_EQ(layer->lane(), -1);
    layer->swipe(-8);
    EXPECT_EQ(layer->lane(), -1); // no lane below the bottom
    EXPECT_FLOAT_EQ(layer->snowman()->positionY(), y - 155);
}

TEST_F(SnowmanRiderTest, ARideShortOfFourCatchesRunsOnAndAClosedRideStoresNothing)
{
    E::reset();
    E::setGuideStep(5);
    // 30 + 10 tickets, less the price of 30, leave 10, so the saved count shows that the price was
    // taken once.
    E::addTickets(10);
    // The strong pointer keeps the layer alive after closing takes it off the scene, because its
    // parent is read afterwards.
    eng::Ptr<E> layer(open());
    // Row 1 is the middle lane, where the snowman stays without swipes. A hidden booster is not
    // caught, so the ride ends its track with three.
    layer->cellNode(1, 37)->setVisible(false); // the third booster is gone
    startRide(layer.get());
    stepSeconds(E::kRideSeconds + 2);
    EXPECT_EQ(layer->caught(), 3);
    EXPECT_TRUE(layer->isRiding());
    EXPECT_FALSE(layer->isFinishing());
    EXPECT_FLOAT_EQ(layer->scrolledPercent(), 100);
    EXPECT_EQ(stored(), "10*0*1*-1*-1*-1*-1*11*0*0*0*0*0*0*0*5"); // only the price was paid

    // Button 0 closes the screen.
    tapNode(layer->button(0));
    stepSeconds(0.6);
    EXPECT_EQ(layer->parent(), nullptr);
    // From here the getters read what was saved: still ride 1, not finished, and the 30 tickets
    // not given back.
    E::unloadConfig();
    EXPECT_FALSE(E::isFinished());
    EXPECT_EQ(E::getRideNumber(), 1);
    E* again = open();
    EXPECT_EQ(again->rideIndex(), 0);
    EXPECT_EQ(again->coinTotal(), 0);
    EXPECT_TRUE(again->notEnoughPanel()->isVisible()); // 10 tickets for ride 1 at 30
}

TEST_F(SnowmanRiderTest, AFinishedRideReopensFinishedWithItsHaul)
{
    store("0*1*1*0*2*1*1*11*3*20*3*3*12600*1*0*5");
    E* layer = open();
    EXPECT_EQ(layer->snowman()->position(), (eng::Vec2{640, 333}));
    EXPECT_NE(layer->rewardSlot(1)->childByTag(4), nullptr);
    EXPECT_EQ(layer->coinLabel()->text(), "12,600");
    EXPECT_FALSE(layer->button(4)->isVisible());
    EXPECT_TRUE(layer->button(5)->isVisible());
    EXPECT_FLOAT_EQ(layer->progressBar()->percent(), 100);
    stepSeconds(1);
    // -10 is past the swipe threshold, so only the missing ride keeps the lane at 1.
    layer->swipe(-10);
    EXPECT_EQ(layer->lane(), 1); // nothing rides
}

TEST_F(SnowmanRiderTest, LaterRidesDrawFourBoostersPerRowAndNoCoinsAfterThem)
{
    store("0*0*3");
    E* layer = open();
    ASSERT_EQ(layer->rideIndex(), 2);
    for (int r = 0; r < E::kRows; ++r)
    {
        SCOPED_TRACE(r);
        std::vector<int> boosterColumns;
        for (int c = 0; c < E::kColumns; ++c)
        {
            const int kind = layer->cellKind(r, c);
            const int count = layer->cellCount(r, c);
            // The range check comes first because the kind is the index into the base and spread
            // tables. A count runs from the base up to base + spread - 1.
            if (kind >= 0 && kind <= 6)
            {
                boosterColumns.push_back(c);
                EXPECT_GE(count, E::kBoosterBase[size_t(kind)]);
                EXPECT_LT(count, E::kBoosterBase[size_t(kind)] + E::kBoosterSpread[size_t(kind)]);
            }
            else if (c > 48)
            {
                // Past the fourth booster's column only the marker in column 55 may stand. A
                // booster there would enter the branch above and fail the comparison of columns
                // below.
                EXPECT_TRUE(kind == -1 || (c == 55 && kind == E::kMarkerKind)) << c << ": " << kind;
            }
            else
            {
                EXPECT_TRUE(kind == -1 || kind == E::kCoinPileKind || kind == E::kCoinKind) << kind;
            }
        }
        EXPECT_EQ(boosterColumns, (std::vector<int>{11, 23, 35, 48}));
    }
}

// --- the level-won strip, the purchase and damaged stores ----------------------------------------

TEST_F(SnowmanRiderTest, TheWonStripBanksTheLevelsTicketsAndRunsThroughAFullBar)
{
    // 28 of 30 tickets fill 93.33 percent of the bar. The level's 5 make 33, which pay ride 1 and
    // leave 3 of the next 32, or 9.375 percent.
    store("28*0*1*-1*-1*-1*-1*11*0*0*0*0*0*0*0*5");
    NodeSnowmanTicket::count = 5;
    LayerSnowmanRiderWin* strip = LayerSnowmanRiderWin::create();
    scene()->addChild(strip, 10);
    EXPECT_NEAR(strip->percentBefore(), 93.33f, 0.01f);
    EXPECT_NEAR(strip->percentAfter(), 9.375f, 0.001f);
    EXPECT_FALSE(strip->badge()->isVisible());
    E::unloadConfig();
    EXPECT_EQ(E::getTickets(), 33); // stored at once
    float furthest = 0;
    bool jumpedBack = false;
    // The marker starts near 0.9333 * 222 = 207, runs to the end and begins again from the left.
    // Sampling each frame proves that it passed 215 and then fell below 25; comparing only start
    // and end would not show the path. It comes to rest at 20.8.
    for (int f = 0; f < 120; ++f)
    {
        stepFrames(1);
        const float x = strip->marker()->positionX();
        furthest = std::max(furthest, x);
        jumpedBack = jumpedBack || (furthest > 215 && x < 25);
    }
    EXPECT_GT(furthest, 215); // near the end in the last frame before the full bar
    EXPECT_LE(furthest, LayerEventTicketRow::kMarkerTravel);
    EXPECT_TRUE(jumpedBack);
    EXPECT_NEAR(strip->marker()->positionX(), 0.09375f * 222, 0.01f);
    EXPECT_NEAR(strip->bar()->percent(), 9.375f, 0.001f);
    EXPECT_EQ(strip->progressText()->text(), "3/32");
    EXPECT_TRUE(strip->badge()->isVisible());
    EXPECT_EQ(strip->runsText()->text(), "1");
}

TEST_F(SnowmanRiderTest, TheBoughtHaulIsPaidOnceInThePurchasesBatch)
{
    store("0*1*1*0*2*1*1*11*3*20*3*3*12600*0*0*5");
    E* layer = open();
    scene()->addChild(LayerSnowmanRiderShop::create(), 0, getTableString(LayerSnowmanRiderShop::kNameEntry));
    // The counts before the purchase are the baseline, so the checks below measure only what was
    // added.
    const int wild = GameItemStore::getCount(GameItem::WildCard);
    const int undo = GameItemStore::getCount(GameItem::Undo);
    const int five = GameItemStore::getCount(GameItem::AddFiveCards);
    const int coins = GameItemStore::getCount(GameItem::Coins);
    auto* shop = dynamic_cast<LayerSnowmanRiderShop*>(child(LayerSnowmanRiderShop::kNameEntry));
    ASSERT_NE(shop, nullptr);
    // Four boosters and the coins.
    EXPECT_EQ(shop->itemsShown(), 5);
    tapNode(shop->buyButton());
    EXPECT_EQ(sentMessages().back(), 110);

    // The tap on buy only sends a message. The haul is granted when item 60 is reported as bought
    // and the poll hands the report on, so the test makes that report itself.
    LayerStoreCoins::changeItemBought(60, true);
    SceneBase::dispatchBoughtItems(scene());
    SceneBase::dispatchBoughtItems(scene()); // the report is consumed once
    stepSeconds(0.5);
    E::unloadConfig();
    EXPECT_TRUE(E::isBought());
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild + 3);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undo + 20);
    // Kind 1 fills two slots of 3, and both are paid: 3 + 3 = 6.
    EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards), five + 6);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins + 12600);
    EXPECT_EQ(child(LayerSnowmanRiderShop::kNameEntry), nullptr);
    EXPECT_FALSE(layer->button(2)->isEnabled()); // the open layer was refreshed
    auto* complete = dynamic_cast<LayerSnowmanRiderComplete*>(scene()->childByName("LayerSnowmanRiderShopComplete"));
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->itemsShown(), 5);
    tapNode(find("LayerSnowmanRiderShopComplete/SnowmanRiderCompleteRoot"));
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins + 12600); // the popup grants nothing
}

TEST_F(SnowmanRiderTest, StoresNeverResetOrWithUnknownKindsOpenQuietly)
{
    // The list ends before the ride number, so the screen has to fall back to the first ride, and
    // the shop and the icon have to cope without a haul.
    store("0*0");
    E* layer = open();
    EXPECT_EQ(layer->rideIndex(), 0);
    scene()->addChild(LayerSnowmanRiderShop::create());
    scene()->addChild(NodeSnowmanRiderIcon::create());
    stepSeconds(1);
    layer->removeFromParent();

    // A haul of kinds 99, bought: only the known pairs show and pay.
    store("0*1*1*99*2*-1*99*11*3*20*0*3*900*0*0*5");
    E* finished = open();
    // Slot 0 holds the unknown kind 99 and stays empty, while slot 1 holds kind 2 and is drawn.
    EXPECT_EQ(finished->rewardSlot(0)->childByTag(3), nullptr);
    EXPECT_NE(finished->rewardSlot(1)->childByTag(4), nullptr);
    auto* shop = LayerSnowmanRiderShop::create();
    scene()->addChild(shop);
    // What remains is 20 of kind 2 and the 900 coins; the slots with kinds 99 and -1 are left out.
    EXPECT_EQ(shop->itemsShown(), 2);
    const int undo = GameItemStore::getCount(GameItem::Undo);
    const int coins = GameItemStore::getCount(GameItem::Coins);
    LayerStoreCoins::changeItemBought(60, true);
    SceneBase::dispatchBoughtItems(scene());
    stepSeconds(0.5);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undo + 20);
    EXPECT_EQ(GameItemStore::getCount(GameItem::Coins), coins + 900);
    auto* complete = dynamic_cast<LayerSnowmanRiderComplete*>(scene()->childByName("LayerSnowmanRiderShopComplete"));
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->itemsShown(), 2);
}

} // namespace
