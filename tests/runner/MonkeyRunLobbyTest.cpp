// The monkey-run event: its model's rules over the real store as tables, and its lobby on the real
// main scene: a paid run into the runner scene, the shop when the tickets are short, the
// level-complete sequence with its chests and the restart popup, damaged stored levels, and the
// start chain's two entries.

#include "src/runner/LayerMonkeyRunEvent.h"

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/StringTable.h"
#include "src/runner/LayerMonkeyRunHelp.h"
#include "src/runner/LayerMonkeyRunShop.h"
#include "src/runner/LayerRunGame.h"
#include "src/runner/LayerRunQuitLevel.h"
#include "src/runner/LayerRunRevive.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/RunNames.h"
#include "src/runner/SceneRunnerGame.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"

#include <climits>

namespace
{

using Event = LayerMonkeyRunEvent;

// Sets up the event through stored keys, an end time and a few static flags, then checks the
// model's answers directly or opens the lobby on a real map and taps its buttons. Most state lives
// in the shared store, so a test writes its keys before openLobby().
class MonkeyRunLobbyTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // These flags are static and outlive a test, so they are reset on the way in and on the
        // way out. Otherwise a run left half finished would change what the next test's map opens.
        resetStatics();
        // The map's own first guides are past, so nothing else opens over it.
        store().setInt("top_star_num", 0);
        store().setInt("level_quest", 1);
        store().setInt("merge_guide", 3);
        store().setInt("monthly_guide", 2);
        store().setInt("run_tap_count", 3);
    }
    void TearDown() override
    {
        resetStatics();
        LevelLoopTest::TearDown();
    }
    static void resetStatics()
    {
        Event::isRestart = false;
        LayerRunGame::reviviContent = RunReviveState{};
        LayerRunWorld::canMove = false;
        LayerRunWorld::isToPos = false;
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static void runEvent(int left)
    {
        // The end is given relative to the game clock: a positive value leaves that many seconds,
        // and a negative one makes the event already over.
        EventScheduler::setEventEndTime(EActivitiesType::MonkeyRun, getGameTime() + left);
    }
    // The lobby's node carries a name from the string table, so lookups have to go through the
    // same entry.
    static std::string lobbyName() { return getTableString(3419); }
    /// The map with the lobby opened on it, as its icon opens it.
    Event* openLobby(int level = 12)
    {
        // Gives null when the map or the lobby is missing, which is why callers assert on the
        // result before using it.
        SceneMain* map = runMap(level, EnterLevelFromType::Launch);
        if (!map)
            return nullptr;
        stepSeconds(1); // past the intro's touch blocker
        map->openMonkeyRunLobby();
        stepFrames(1);
        return map->childAs<Event>(lobbyName());
    }
    static SceneMain* map() { return dynamic_cast<SceneMain*>(eng::Stage::instance().runningScene()); }
};

TEST_F(MonkeyRunLobbyTest, PopupRuleFirstSecondsThenEveryEightMinutesWhileAPlayIsPaid)
{
    // With no tickets at all, the popup can be due only through the rule for the event's first
    // seconds.
    store().setInt(Event::kTicketKey, 0);
    runEvent(172800);
    EXPECT_TRUE(Event::shouldShowPopup());
    eng::Clock::advance(10);
    EXPECT_TRUE(Event::shouldShowPopup()); // 14 s in
    Event::markPopupShown();
    EXPECT_FALSE(Event::shouldShowPopup());
    eng::Clock::advance(5);

    struct Case
    {
        int tickets;
        int sinceShown;
        bool due;
    };
    // The wait must be longer than 480 seconds, so 480 is not due and 481 is. A play costs 30
    // here, so 29 tickets are not enough however long ago the popup was shown, and a negative
    // count is no better.
    const Case cases[] = {{29, 1000, false}, {30, 1000, true}, {30, 480, false}, {30, 481, true}, {-4, 1000, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tickets << " " << c.sinceShown);
        store().setInt(Event::kTicketKey, c.tickets);
        store().setInt(Event::kShowTimeKey, getGameTime() - c.sinceShown);
        EXPECT_EQ(Event::shouldShowPopup(), c.due);
    }
    // Tickets and waiting time would both allow the popup now, which leaves the ended event as the
    // reason it is refused.
    store().setInt(Event::kTicketKey, 30);
    store().setInt(Event::kShowTimeKey, 0);
    runEvent(-1);
    EXPECT_FALSE(Event::shouldShowPopup());
}

TEST_F(MonkeyRunLobbyTest, TicketsCostsAndPlaysFromItsOwnKeys)
{
    // level, stored tickets, then tickets read, cost, plays, left over, next cost (a stored level 0
    // plays as level 1, so its play is followed by level 2's cost)
    const int cases[][7] = {
        {8, 38, 38, 38, 1, 0, 30}, {8, 400, 400, 38, 11, 18, 34}, {1, 31, 31, 30, 1, 1, 32}, {1, 0, 0, 30, 0, 0, 30},
        {0, 30, 30, 30, 1, 0, 32}, {9, 40, 40, 38, 1, 10, 32},    {3, -7, 0, 34, 0, 0, 34},
    };
    // The row with 400 tickets at level 8 pays 38, then 282 for a whole path of levels 1 to 8,
    // then 30 and 32 for levels 1 and 2. That is 11 plays for 382 tickets, with 18 left and level
    // 3's 34 as the next cost.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1]);
        store().setInt(Event::kLevelKey, c[0]);
        store().setInt(Event::kTicketKey, c[1]);
        EXPECT_EQ(Event::getTickets(), c[2]);
        EXPECT_EQ(Event::getTicketCost(), c[3]);
        const PlayProgress p = Event::getPlayProgress();
        EXPECT_EQ(p.plays, c[4]);
        EXPECT_EQ(p.leftOver, c[5]);
        EXPECT_EQ(p.nextCost, c[6]);
    }
    // A negative balance counts as zero before the addition: -12 plus 75 is stored as 75, not 63.
    store().setInt(Event::kTicketKey, -12);
    Event::addTickets(75);
    EXPECT_EQ(store().getInt(Event::kTicketKey), 75);
    Event::addTickets(5);
    EXPECT_EQ(store().getInt(Event::kTicketKey), 80);
    store().setInt(Event::kRestartKey, -3);
    EXPECT_EQ(LayerMonkeyRunRestart::times(), 0);

    // A fresh event starts with exactly one play in hand, 30 tickets at level 1's cost of 30, and
    // lasts 172800 seconds, which is 48 hours.
    Event::reset();
    EXPECT_EQ(store().getInt(Event::kLevelKey), 1);
    EXPECT_EQ(store().getInt(Event::kTicketKey), 30);
    EXPECT_EQ(store().getInt(Event::kRestartKey), 0);
    EXPECT_EQ(Event::getSecondsLeft(), 172800);
}

TEST_F(MonkeyRunLobbyTest, ShortTicketsOpenTheShopAndSpendNothing)
{
    runEvent(100000);
    // One ticket short of level 1's cost of 30.
    store().setInt(Event::kTicketKey, 29);
    Event* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    // Opening the lobby stamps the popup time, so the eight-minute wait starts from here as well.
    EXPECT_EQ(store().getInt(Event::kShowTimeKey), getGameTime());
    EXPECT_TRUE(lobby->noTicketsMark()->isVisible());
    tapNode(lobby->button(Event::kTagPlay));
    stepFrames(1);
    EXPECT_NE(map()->childByName(LayerMonkeyRunShop::kLobbyName), nullptr);
    EXPECT_EQ(store().getInt(Event::kTicketKey), 29);
    // A pack bought here pays the monkey run.
    map()->childByName(LayerMonkeyRunShop::kLobbyName)->removeFromParent();
    tapNode(lobby->button(Event::kTagHelp));
    stepFrames(1);
    EXPECT_NE(map()->childByName(LayerMonkeyRunHelp::kLobbyName), nullptr);
    stepSeconds(4);
    // map() is null when the running scene is not a SceneMain, so this equality holds only while
    // the map is still running.
    EXPECT_EQ(map(), eng::Stage::instance().runningScene());
}

TEST_F(MonkeyRunLobbyTest, TheMapIconTakesTheNextFreeCellAndItsTapOpensTheLobbyAndItsShop)
{
    // With the star tournament and the open box running (and whatever the scheduler starts), the
    // monkey run's icon is placed last, in the cell after the visible icons.
    runEvent(100000);
    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() + 3600);
    EventScheduler::setEventEndTime(EActivitiesType::OpenBox, getGameTime() + 3600);
    store().setInt(Event::kTicketKey, 29);
    SceneMain* main = runMap(40, EnterLevelFromType::Launch);
    ASSERT_NE(main, nullptr);
    markStartPopupsSeen();
    stepSeconds(1);
    eng::Node* icon = main->leftPanel()->childByName("NodeMonkeyRunIcon");
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->isVisible());
    // The position is worked out from the other visible icons, which works only if this icon is
    // the last one placed.
    ASSERT_EQ(main->eventIcons().back(), icon);
    int k = 0;
    for (eng::Node* other : main->eventIcons())
        k += other != icon && other->isVisible() ? 1 : 0;
    EXPECT_GE(k, 2);
    // Cells fill a column of three before the next one starts. With k = 2 the icon is at x 80, y
    // 460; with k = 3 it moves on to x 200, y 220.
    EXPECT_FLOAT_EQ(icon->positionX(), 80.0f + 120.0f * float(k / 3));
    EXPECT_FLOAT_EQ(icon->positionY(), 220.0f + 120.0f * float(k % 3));

    touchTap(icon->childByName("Button"));
    stepFrames(1);
    auto* lobby = main->childAs<Event>(lobbyName());
    ASSERT_NE(lobby, nullptr);
    // A real touch, unlike the direct node taps in other tests, so something lying over the button
    // would make this fail.
    touchTap(lobby->button(Event::kTagPlay)); // 29 tickets do not pay a run
    stepFrames(1);
    EXPECT_NE(main->childByName(LayerMonkeyRunShop::kLobbyName), nullptr);

    // Once the event is over the icon hides at its next tick.
    runEvent(-10);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(MonkeyRunLobbyTest, APaidRunSpendsAtOnceAndGivingUpRefundsNothing)
{
    runEvent(100000);
    store().setInt(Event::kTicketKey, 30);
    Event* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    tapNode(lobby->button(Event::kTagPlay));
    EXPECT_EQ(store().getInt(Event::kTicketKey), 0);
    // Close is locked once the run is paid, so the player cannot leave the lobby between paying
    // and the scene change.
    EXPECT_FALSE(lobby->button(Event::kTagClose)->isEnabled());
    // A second tap during the wait must neither charge again nor push the count below zero.
    tapNode(lobby->button(Event::kTagPlay));
    EXPECT_EQ(store().getInt(Event::kTicketKey), 0);
    stepSeconds(3.8);
    // The map is still running at 3.8 seconds and the runner scene has taken over by 4.1, which
    // brackets the length of the start sequence.
    EXPECT_NE(map(), nullptr);
    stepSeconds(0.3);
    auto* run = dynamic_cast<SceneRunnerGame*>(eng::Stage::instance().runningScene());
    ASSERT_NE(run, nullptr);
    // The runner scene replaces the map instead of being pushed on top of it, so going back has to
    // build a new map.
    EXPECT_EQ(eng::Stage::instance().sceneStackDepth(), 1u);

    // The monkey dies and the player gives up: back on a new map, which reopens the lobby.
    run->openRevive();
    stepFrames(1);
    tap("LayerRunRevive/LayerRunReviveRoot/GiveUp");
    stepFrames(1);
    tap("LayerRunQuitLevel/LayerRunQuitLevelRoot/Quit");
    stepSeconds(1.5);
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(store().getInt(Event::kTicketKey), 0);
    EXPECT_NE(map()->childByName(lobbyName()), nullptr);
    // The flag that reopens the lobby after a run is used up by the reopening; left set, it would
    // open the lobby again on a later map.
    EXPECT_FALSE(Event::isRestart);
}

TEST_F(MonkeyRunLobbyTest, AWonLevelTwoMovesOnAndPaysItsChestOnReopening)
{
    runEvent(100000);
    store().setInt(Event::kLevelKey, 2);
    // Marks the stored level as won but not yet settled. The lobby acts on it when it opens, and
    // Play stays disabled until its sequence is over.
    store().setInt(Event::kFinishKey, 1);
    const int coins = CoinBalance::count();
    // The chest holds one item that may be either kind, so the test compares the sum of both
    // counts.
    const int items = GameItemStore::getCount(GameItem::WildCard) + GameItemStore::getCount(GameItem::AddFiveCards);
    Event* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->button(Event::kTagPlay)->isEnabled());
    stepSeconds(0.7);
    // Paid and moved on in one write, before the chest is shown.
    EXPECT_EQ(store().getInt(Event::kLevelKey), 3);
    EXPECT_EQ(store().getInt(Event::kFinishKey), 0);
    EXPECT_EQ(CoinBalance::count(), coins + 3000);
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard) + GameItemStore::getCount(GameItem::AddFiveCards), items + 1);
    stepSeconds(1.1);
    // Chest 0 belongs to level 2, while the next test finds level 8's chest at index 3.
    EXPECT_EQ(lobby->chestTimeline(0)->endFrame(), 40);
    bool claimShown = false;
    for (eng::Node* child : map()->children())
        claimShown = claimShown || dynamic_cast<LayerRewardClaim3*>(child) != nullptr;
    EXPECT_TRUE(claimShown);
    stepSeconds(6);
    EXPECT_TRUE(lobby->button(Event::kTagPlay)->isEnabled());
    // Level nodes count from zero, so level 3 is node 2.
    EXPECT_EQ(lobby->marker()->position(), lobby->levelNode(2)->position());
    // Checked again after the claim popup has gone: showing the reward must not pay it a second
    // time.
    EXPECT_EQ(CoinBalance::count(), coins + 3000);
}

TEST_F(MonkeyRunLobbyTest, LevelEightsChestIsFollowedByTheRestartPopup)
{
    runEvent(100000);
    store().setInt(Event::kLevelKey, 8);
    store().setInt(Event::kFinishKey, 1);
    store().setInt(Event::kRestartKey, 2);
    const int coins = CoinBalance::count();
    Event* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    stepSeconds(0.7);
    // Level 8 is the end of the path, so the stored level stays there after the payment. It goes
    // back to 1 through the restart popup's button.
    EXPECT_EQ(store().getInt(Event::kLevelKey), 8);
    EXPECT_EQ(CoinBalance::count(), coins + 10000);
    stepSeconds(7);
    auto* restart = map()->childAs<LayerMonkeyRunRestart>(LayerMonkeyRunRestart::kName);
    ASSERT_NE(restart, nullptr);
    tap(std::string(LayerMonkeyRunRestart::kName) + "/" + LayerMonkeyRunRestart::kRootName + "/Close");
    EXPECT_EQ(store().getInt(Event::kLevelKey), 1);
    EXPECT_EQ(store().getInt(Event::kRestartKey), 3);
    EXPECT_EQ(lobby->marker()->position(), lobby->levelNode(0)->position());
    EXPECT_EQ(lobby->chestTimeline(3)->currentFrame(), 0);
    // The runner layout depends on the restart count as well as on the level: level 1 after three
    // restarts plays layout 4.
    EXPECT_EQ(LayerRunWorld::level(), 4);
}

TEST_F(MonkeyRunLobbyTest, EitherRestartButtonStartsThePathAgainAndRefreshesTheLobby)
{
    runEvent(100000);
    for (const char* button : {"Close", "Restart"})
    {
        SCOPED_TRACE(button);
        store().setInt(Event::kLevelKey, 5);
        store().setInt(Event::kFinishKey, 0);
        store().setInt(Event::kRestartKey, 2);
        Event* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->marker()->position(), lobby->levelNode(4)->position());
        // A won run still waiting for the lobby's sequence is dropped by the restart too.
        store().setInt(Event::kFinishKey, 1);
        map()->addChild(LayerMonkeyRunRestart::create(), 0, LayerMonkeyRunRestart::kName);
        stepFrames(1);
        tap(std::string(LayerMonkeyRunRestart::kName) + "/" + LayerMonkeyRunRestart::kRootName + "/" + button);
        EXPECT_EQ(store().getInt(Event::kLevelKey), 1);
        EXPECT_EQ(store().getInt(Event::kFinishKey), 0);
        EXPECT_EQ(store().getInt(Event::kRestartKey), 3);
        EXPECT_EQ(lobby->marker()->position(), lobby->levelNode(0)->position());
        EXPECT_TRUE(lobby->button(Event::kTagPlay)->isEnabled());
        // Gives the popup time to close; the store and the lobby are already updated before it is
        // gone.
        stepSeconds(0.5);
        EXPECT_EQ(map()->childByName(LayerMonkeyRunRestart::kName), nullptr);
    }
}

TEST_F(MonkeyRunLobbyTest, DamagedStoredLevelsOpenOnThePath)
{
    runEvent(100000);
    for (int stored : {0, 9, -40, 1000})
    {
        SCOPED_TRACE(stored);
        store().setInt(Event::kLevelKey, stored);
        store().setInt(Event::kFinishKey, 1);
        store().setInt(Event::kTicketKey, 100);
        Event* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        // Long enough for the level-complete sequence to finish, after which Play must work again
        // and the finish mark must be cleared whatever level was stored.
        stepSeconds(8);
        EXPECT_TRUE(lobby->button(Event::kTagPlay)->isEnabled());
        EXPECT_EQ(store().getInt(Event::kFinishKey), 0);
        lobby->removeFromParent();
        // A stored level that is treated as the last one can end in the restart popup. The null
        // check covers the levels that do not.
        for (const char* name : {LayerMonkeyRunRestart::kName})
            if (eng::Node* popup = map()->childByName(name))
                popup->removeFromParent();
    }
}

TEST_F(MonkeyRunLobbyTest, ExtremeStoredLevelsAndRestartCountsNeitherWrapNorOverflow)
{
    struct Case
    {
        int level, restarts;
        int runLevel;      // the runner layout played
        int restartsAfter; // after a restart popup's button
    };
    // Both keys are held at their limits. Level INT_MAX plays layout 20, INT_MIN plays layout 1,
    // and level 1 stops at layout 6 however many restarts are stored. A restart count of INT_MAX
    // stays there, because adding one would overflow, while 3 becomes 4.
    const Case cases[] = {
        {INT_MAX, 0, 20, 1}, {1, INT_MAX, 6, INT_MAX}, {INT_MAX, INT_MAX, 20, INT_MAX}, {INT_MIN, 3, 1, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.restarts));
        store().setInt(Event::kLevelKey, c.level);
        store().setInt(Event::kRestartKey, c.restarts);
        EXPECT_EQ(LayerRunWorld::level(), c.runLevel);
        // The Ptr keeps the popup alive through the tap and its removal. No lobby is opened in
        // this test, so the button must also work without one to refresh.
        eng::Ptr<LayerMonkeyRunRestart> restart(LayerMonkeyRunRestart::create());
        scene()->addChild(restart.get());
        tapNode(eng::ui::child<eng::ui::Button>(restart->childByName(LayerMonkeyRunRestart::kRootName), "Restart"));
        EXPECT_EQ(store().getInt(Event::kRestartKey), c.restartsAfter);
        EXPECT_EQ(store().getInt(Event::kLevelKey), 1);
        restart->removeFromParent();
    }
}

TEST_F(MonkeyRunLobbyTest, TheStartChainOpensTheLobbyAfterALevelAndAfterARun)
{
    runEvent(100000);
    store().setInt(Event::kTicketKey, 30);
    // Counts the children instead of looking one up by name, because a lookup would not show a
    // second lobby opened on top of the first.
    const auto lobbies = [](SceneMain* main)
    {
        int n = 0;
        for (eng::Node* child : main->children())
            n += child->name() == lobbyName() ? 1 : 0;
        return n;
    };
    SceneMain* main = runMap(12, EnterLevelFromType::LevelWon);
    ASSERT_NE(main, nullptr);
    markStartPopupsSeen();
    store().setInt(Event::kShowTimeKey, 0); // the run's popup alone is due
    stepSeconds(0.6);
    EXPECT_EQ(lobbies(main), 1);
    EXPECT_FALSE(Event::shouldShowPopup()); // stamped by the opening

    // Back from a run the lobby opens on any visit, and once: the chain's next run (another
    // popup closing) finds it open.
    Event::isRestart = true;
    // Runs the start chain again by hand, as a closing popup would, while the lobby is still open.
    eng::Notifications::instance().post(SceneMain::kCheckShowLayerNotification);
    stepFrames(1);
    EXPECT_EQ(lobbies(main), 1);
    // The popup time was stamped moments ago, so the eight-minute rule would refuse. The lobby
    // opens here because isRestart is set.
    main = runMap(12, EnterLevelFromType::Launch);
    markStartPopupsSeen();
    stepSeconds(0.6);
    EXPECT_EQ(lobbies(main), 1);
}

} // namespace
