// The dream dash over the real store and on the headless stage: its keys and pacing, the ticket
// conversion, the fixed first throw, the board prize and its count-up, the board's popups that
// hold the close button, damaged stored values, the round prize on the level map, and the
// level-won strip.

#include "src/boardgames/DreamDashLayer.h"

#include "src/boardgames/LayerDreamDashLevels.h"
#include "src/boardgames/LayerDreamDashTicketWin.h"
#include "src/boardgames/NodeDreamDashIcon.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Dash = DreamDashLayer;

// Plays the dream dash through its stored keys and its on-screen board. Tests write the store
// first, open the board or level map, then tap buttons and step time, and check both the store and
// the labels. Rewards are paid into the store when they are shown, while the animations and claim
// buttons only present them, so many checks read a balance before and after a claim and expect no
// change. State must be written before the board is created, because opening it converts tickets
// and reads the saved position and prizes.
class DreamDashTest : public testing_support::GameTest
{
protected:
    // The configs are unloaded before the end time is set, so each test starts from the same event
    // with 300000 seconds left, well past the opening seconds in which the board shows itself.
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        runFor(300000);
        Dash::bFirstBuy = false;
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        Dash::bFirstBuy = false;
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static void runFor(int secondsLeft)
    {
        EventScheduler::setEventEndTime(EActivitiesType::DreamDash, getGameTime() + secondsLeft);
    }
    // Gives the board a fixed list of draws and then 0 for any further draw, so a test needs to
    // list only the values it cares about. The queue is held by a shared pointer, so copies of the
    // function go on consuming one sequence and do not each start over.
    static Dash::Random scripted(std::vector<int> values)
    {
        auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
        return [queue]
        {
            if (queue->empty())
                return 0;
            const int v = queue->front();
            queue->pop_front();
            return v;
        };
    }
    // The board is added under its table name, which is how openDash() finds it again. The 0.3
    // seconds let it settle before the first tap.
    Dash* open()
    {
        Dash* dash = Dash::create();
        EXPECT_NE(dash, nullptr);
        scene()->addChild(dash, 0, getTableString(Dash::kNameEntry));
        stepSeconds(0.3);
        return dash;
    }
    void press(Dash* dash, int tag) { touchTap(dash->button(tag)); }
    // Gives null once the board has left the scene; tests use that to tell a closed board from one
    // that refused to close.
    Dash* openDash() const { return scene()->childAs<Dash>(getTableString(Dash::kNameEntry)); }
};

// Twelve tickets become three dice. With 35 tickets that is two conversions and 11 left over, so
// the 3 starting dice become 3 + 6 = 9. Both conversions share one dice notification. The last
// lines show that removing more dice than there are stops at 0.
TEST_F(DreamDashTest, FreshKeysAndTheTicketConversionWhenTheBoardOpens)
{
    EXPECT_EQ(Dash::getDiceCount(), 3);
    EXPECT_EQ(Dash::round(), 1);
    EXPECT_EQ(Dash::board(), 0);
    store().setInt("dream_ticket", 35);
    int posted = 0;
    eng::Node* watcher = eng::Node::create();
    scene()->addChild(watcher);
    // The observer has to be in place before open(), because the conversion posts its notification
    // while the board opens.
    eng::Notifications::instance().addObserver(watcher, Dash::kDiceNotification, [&posted] { ++posted; });
    open();
    EXPECT_EQ(store().getInt("dice_count", -1), 9);
    EXPECT_EQ(store().getInt("dream_ticket", -1), 11);
    EXPECT_EQ(posted, 1);
    Dash::addDice(-50);
    EXPECT_EQ(Dash::getDiceCount(), 0);
}

TEST_F(DreamDashTest, TheFirstThrowEverIsTwoAndFourAndLandsOnTheMoneyBag)
{
    Dash::resetData();
    Dash* dash = open();
    press(dash, Dash::kTagRoll);
    // Checked before any frame is stepped: the board counts as busy from the tap itself, not from
    // the start of the animation.
    EXPECT_TRUE(dash->isBusy());
    stepSeconds(7.0);
    EXPECT_EQ(store().getInt("m_arrowIndex", -1), 6);
    EXPECT_EQ(Dash::getDiceCount(), 2);
    EXPECT_TRUE(store().getBool("firstDashTool", false));
    const int money = store().getInt("collect_money", -1);
    // The first throw moves 2 + 4 = 6 squares from the start. The bounds allow 11 to 19 coins for
    // each of the six squares plus 200 for the money bag, so the total lies between 266 and 314.
    EXPECT_GE(money, 6 * 11 + 200);
    EXPECT_LE(money, 6 * 19 + 200);
    EXPECT_FALSE(dash->isBusy());
    Dash::resetData(); // a second event start
    // The flag for the fixed first throw survives resetData(), unlike the dice and the collected
    // money, so a later event does not repeat that throw.
    EXPECT_TRUE(store().getBool("firstDashTool", false));
    EXPECT_EQ(Dash::getDiceCount(), 3);
    EXPECT_EQ(store().getInt("collect_money", -1), 0);
}

TEST_F(DreamDashTest, TheBoardOpensByItselfInTheFirstSecondsOrAtExactlyTwelveTickets)
{
    struct Case
    {
        int left;
        int tickets;
        int shownAgo; // 0: never
        bool due;
    };
    // The event's window is 432000 seconds, so 431990 is ten seconds in. There the board is due if
    // it was never shown or was shown more than 1020 seconds ago: 1020 is too soon, 1021 is
    // enough. Later only a ticket count of exactly 12 makes it due, not 13 or 20. With 432001
    // seconds left, more than the whole window, even 12 tickets do not.
    const Case cases[] = {
        {431990, 0, 0, true},  {431990, 0, 1020, false}, {431990, 0, 1021, true}, {300000, 20, 0, false},
        {300000, 12, 0, true}, {300000, 13, 0, false},   {432001, 12, 0, false},
    };
    for (const Case& c : cases)
    {
        runFor(c.left);
        store().setInt("dream_ticket", c.tickets);
        // A stored 0 means never shown, so it is written as 0 and not turned into a time relative
        // to now.
        store().setInt("dream_showtime", c.shownAgo ? getGameTime() - c.shownAgo : 0);
        EXPECT_EQ(Dash::shouldShowPopup(), c.due) << c.left << " s left, " << c.tickets << " tickets";
    }
}

// Board 2 is worth 18000 and its 4500 gold stars are added on top, for 22500. Completion pays the
// sum, empties the gold stars and moves on to board 3 in one go; the label then counts to 18000
// first and to 22500 after.
TEST_F(DreamDashTest, TheBoardPrizeIsPaidOnceAndCountsUpThroughItsGoldStars)
{
    store().setInt("dice_level_1", 2);
    store().setInt("gold_star_2", 4500);
    Dash* dash = open();
    const int coins = CoinBalance::count();
    dash->showBoardComplete();
    // Paid with the board's completion, before the count-up shows it.
    EXPECT_EQ(CoinBalance::count(), coins + 22500);
    EXPECT_EQ(Dash::board(), 3);
    EXPECT_EQ(store().getInt("gold_star_2", -1), 0);
    bool reached18000 = false;
    // The label passes through 18000 on its way up, so it is read after every single frame; a
    // longer step could miss it. The limit of 120 frames keeps a missing value from looping
    // forever.
    for (int i = 0; i < 120 && !reached18000; ++i)
    {
        stepFrames(1);
        reached18000 = dash->prizeLabel()->text() == "18000";
    }
    EXPECT_TRUE(reached18000);
    stepSeconds(2.5);
    EXPECT_EQ(dash->prizeLabel()->text(), "22500");
    ASSERT_TRUE(dash->button(Dash::kTagBoardPrize)->isEnabled());
    press(dash, Dash::kTagBoardPrize);
    // The second tap checks that claiming twice neither pays again nor disturbs the board's exit.
    press(dash, Dash::kTagBoardPrize);
    stepSeconds(3.5);
    EXPECT_EQ(CoinBalance::count(), coins + 22500);
    EXPECT_EQ(openDash(), nullptr); // the board leaves for the level map
}

// A fresh store is on board 0, worth 12000. With no gold stars there is no second part to count,
// and the claim button must still become enabled.
TEST_F(DreamDashTest, ABoardPrizeWithoutGoldStarsStillCompletesAndCanBeClaimed)
{
    Dash* dash = open();
    const int coins = CoinBalance::count();
    dash->showBoardComplete();
    stepSeconds(3.0);
    EXPECT_EQ(dash->prizeLabel()->text(), "12000");
    EXPECT_TRUE(dash->button(Dash::kTagBoardPrize)->isEnabled());
    EXPECT_EQ(CoinBalance::count(), coins + 12000);
    EXPECT_EQ(Dash::board(), 1);
}

TEST_F(DreamDashTest, CloseWaitsForTheBoardsPopupsAndTheirRewardsLand)
{
    store().setBool("showDreamDashGuide", true); // rolled before: the board can be left
    Dash* dash = open();
    const int dice = Dash::getDiceCount();
    dash->showStageReward();
    EXPECT_EQ(Dash::goldStars(), 1500); // the stage reward is paid as it opens
    EXPECT_GE(Dash::getDiceCount(), dice + 1);
    tapNode(dash->button(Dash::kTagClose)); // lands on the popup over the close button
    // One second is enough for the board to leave when a close is accepted, as the last step of
    // this test shows, so finding it still here means the tap was held back.
    stepSeconds(1.0);
    ASSERT_EQ(openDash(), dash);
    press(dash, Dash::kTagStageReward);
    stepSeconds(1.5);
    EXPECT_EQ(dash->popup(), nullptr);
    EXPECT_EQ(Dash::goldStars(), 1500);

    // Only the first draw is scripted; later ones come out as 0. The reward is checked with a
    // lower bound, since the box may add more than the 2000.
    dash->setRandom(scripted({13})); // the gift box draws gold stars (list entry 13)
    dash->showGiftBox();
    EXPECT_GE(Dash::goldStars(), 1500 + 2000);
    press(dash, Dash::kTagClose);
    stepSeconds(1.0);
    ASSERT_EQ(openDash(), dash);
    stepSeconds(6.0);
    EXPECT_EQ(dash->giftBoxesOpen(), 0);
    press(dash, Dash::kTagClose);
    stepSeconds(1.0);
    EXPECT_EQ(openDash(), nullptr);
}

// A stored board of 9 is read as 4, the last board. The saved position 77 is not used either: both
// dice draw 0, which is one pip each, and the walk ends on square 2 as it does from the start.
TEST_F(DreamDashTest, DamagedStoredValuesOpenTheBoardAndPlay)
{
    store().setInt("dice_level_1", 9);
    store().setBool("initDeamData", true);
    store().setInt("show_dash_tool_pos_0", 40);
    store().setInt("show_dash_tool_0", 11);
    store().setInt("m_arrowIndex", 77);
    // Marks the fixed first throw as used up; otherwise the board would throw two and four and
    // ignore the scripted draws.
    store().setBool("firstDashTool", true);
    Dash* dash = open();
    EXPECT_EQ(Dash::board(), 4);
    EXPECT_EQ(dash->prizes().front().square, 0); // square 40 is no prize
    dash->setRandom(scripted({0, 0}));
    press(dash, Dash::kTagRoll);
    stepSeconds(5.0);
    EXPECT_EQ(store().getInt("m_arrowIndex", -1), 2);
    EXPECT_FALSE(dash->isBusy());
}

TEST_F(DreamDashTest, TheRoundPrizeIsPaidOnceOnTheLevelMap)
{
    // Board 4 is the last of a round, so completing it wraps to board 0 of round 2 and leaves a
    // flag that the round prize is due. The level map pays the prize and clears the flag when it
    // is added.
    store().setInt("dice_level_1", 4);
    Dash::completeBoard();
    EXPECT_EQ(Dash::round(), 2);
    EXPECT_EQ(Dash::board(), 0);
    EXPECT_TRUE(store().getBool("bCompleteAllBoards", false));
    store().setBool("showDreamDashLevelGuide", true);
    const int coins = CoinBalance::count();
    auto* map = LayerDreamDashLevels::create();
    scene()->addChild(map);
    EXPECT_EQ(CoinBalance::count(), coins + 60000);
    // The default is true, so this passes only if the key was really written as false.
    EXPECT_FALSE(store().getBool("bCompleteAllBoards", true));
    stepSeconds(0.5);
    ASSERT_NE(map->roundReward(), nullptr);
    stepSeconds(2.5);
    EXPECT_EQ(map->rewardLabel()->text(), "60,000");
    map->removeFromParent();
    // A second map finds the flag cleared, so it neither pays nor shows the reward again.
    auto* again = LayerDreamDashLevels::create();
    scene()->addChild(again);
    stepSeconds(1.0);
    EXPECT_EQ(CoinBalance::count(), coins + 60000);
    EXPECT_EQ(again->roundReward(), nullptr);
}

// The 3 won tickets make 13, one more than a full bar of 12. The full bar turns into 3 dice,
// taking the badge from 2 to 5, and the bar starts again at 1 of 12, about 8.3 percent. The
// tickets are stored at once; the bar and badge catch up while time is stepped.
TEST_F(DreamDashTest, TheLevelWonStripAddsItsTicketsAndFillsThroughAFullBar)
{
    store().setInt("dream_ticket", 10);
    store().setInt("dice_count", 2);
    // Read when the strip is created, so it has to be set first.
    LayerDreamDashTicketWin::startCount = 3;
    auto* strip = LayerDreamDashTicketWin::create();
    scene()->addChild(strip, 10);
    EXPECT_EQ(Dash::getTickets(), 13);
    EXPECT_EQ(strip->badgeText()->text(), "2");
    stepSeconds(2.0);
    EXPECT_NEAR(strip->bar()->percent(), 100.0f / 12.0f, 0.01);
    EXPECT_EQ(strip->progressLabel()->text(), "1/12");
    EXPECT_EQ(strip->badgeText()->text(), "5");
}

} // namespace
