// The monopoly board over the real store and on the headless stage: its keys and clock, the
// ticket conversion, the walk with scripted dice, building, the final prize, damaged stored
// values, the map icon and the level-won strip.

#include "src/boardgames/LayerMonopolyEvent.h"

#include "src/boardgames/LayerMonopolyReward3.h"
#include "src/boardgames/LayerMonopolyTicketWin.h"
#include "src/boardgames/LayerMonopolyWonderlandGarden.h"
#include "src/boardgames/NodeMonopolyIcon.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LevelStarData.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Board = LayerMonopolyEvent;

// Drives the monopoly event through its stored state: tests write progress into the shared
// key-value store, open the board on the test scene, tap its buttons, and read the outcome from
// the store, the coin balance and the scene's children. The fixture gives the event an end time
// and clears the star count, both of which live in statics that outlast a single test. Dice are
// fixed by handing the board a scripted draw function just before the throw. Animations advance by
// stepped seconds, so the waits are chosen to land before or after a particular moment.
class MonopolyTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        runFor(300000);
        // The star count is a static, so it is cleared here and again in TearDown; otherwise the
        // stars set for the level-won strip would still count in the next test.
        LevelStarData::starsCount = 0;
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        LevelStarData::starsCount = 0;
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static int key(const char* name, int def = 0) { return store().getInt(name, def); }
    static void runFor(int secondsLeft)
    {
        // The end is stored as an absolute time, so 0 seconds left means an event that ends right
        // now, which one of the popup cases relies on.
        EventScheduler::setEventEndTime(EActivitiesType::Monopoly, getGameTime() + secondsLeft);
    }
    /// Draws that return the given values in turn, then 0.
    static Board::Random scripted(std::vector<int> values)
    {
        // The queue is held by shared pointer: it outlives this call, and copies of the returned
        // function keep drawing from one sequence instead of each starting over.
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
    Board* open()
    {
        Board* board = Board::create();
        EXPECT_NE(board, nullptr);
        // The child name comes from the string table, and the close test looks the board up by the
        // same entry to see whether it is still on the scene.
        scene()->addChild(board, 0, getTableString(Board::kNameEntry));
        stepSeconds(0.3);
        return board;
    }
    void press(Board* board, int tag) { touchTap(board->button(tag)); }
    /// A throw with the dice values (1..6 each) and 185 board cash a step; stepped to its end.
    void throwDice(Board* board, int d1, int d2, double seconds = 8.0)
    {
        // A die shows its draw plus one, so 4 and 5 are queued as 3 and 4. Draws after these two
        // find the queue empty and return 0, which keeps the cash per step at 185.
        board->setRandom(scripted({d1 - 1, d2 - 1}));
        press(board, Board::kTagThrow);
        stepSeconds(seconds);
    }
};

TEST_F(MonopolyTest, AFreshInstallHasThreeDiceAndResetKeepsTicketsAndShowTime)
{
    EXPECT_EQ(Board::getDiceCount(), 3);
    // The dice are also reachable as game item 14, and both ways of asking must give the same
    // count.
    EXPECT_EQ(GameItemStore::getCount(toGameItem(14)), 3);
    store().setInt("monopoly_ticket", 5);
    store().setInt("monopoly_showtime", 77);
    store().setInt("monopoly_cash_count", 900);
    store().setInt("monopoly_user_pos", 9);
    // Raises the count to 7, so the 3 expected after the reset is a restored value and not one
    // that was left alone.
    Board::addDice(4);
    Board::reset();
    EXPECT_EQ(key("monopoly_ticket"), 5);
    EXPECT_EQ(key("monopoly_showtime"), 77);
    EXPECT_EQ(key("monopoly_cash_count"), 0);
    EXPECT_EQ(key("monopoly_user_pos"), 0);
    EXPECT_EQ(Board::getDiceCount(), 3);
    Board::addDice(-1);
    // Two dice are left at this point; taking five stops at 0 and does not go to -3.
    Board::addDice(-5);
    EXPECT_EQ(Board::getDiceCount(), 0);
}

TEST_F(MonopolyTest, OpeningTheBoardTurnsEveryTwelveTicketsIntoThreeDice)
{
    // 27 tickets are two full dozens and 3 over: 2 * 3 = 6 dice, with the 3 tickets kept.
    store().setInt("monopoly_ticket", 27);
    store().setInt("monopoly_dice_count", 0);
    Board* board = open();
    EXPECT_EQ(Board::getDiceCount(), 6);
    EXPECT_EQ(Board::getTickets(), 3);
    board->removeFromParent();
    stepFrames(1);
    // One short of a dozen converts nothing, so the 6 dice from the first opening stay as they
    // are.
    store().setInt("monopoly_ticket", 11);
    open();
    EXPECT_EQ(Board::getDiceCount(), 6);
    EXPECT_EQ(Board::getTickets(), 11);
}

TEST_F(MonopolyTest, TheBoardOpensByItselfEarlyOrAtExactlyTwelveTicketsAtMostEvery720Seconds)
{
    struct Case
    {
        int left;
        int tickets;
        std::optional<int> shownAgo;
        bool due;
    };
    // The cases sit on both sides of the limits. With 259186 s left no tickets are needed, while
    // at 259185 s 11 tickets are too few. At 5 s left 12 tickets are due but 13 are not. A board
    // shown 720 s ago is still held back and one shown 721 s ago is not. With 432001 s or 0 s left
    // even 12 tickets do not open it.
    const Case cases[] = {
        {259186, 0, {}, true},   {259185, 11, {}, false}, {5, 12, {}, true},       {5, 13, {}, false},
        {300000, 0, 720, false}, {300000, 0, 721, true},  {432001, 12, {}, false}, {0, 12, {}, false},
    };
    for (const Case& c : cases)
    {
        runFor(c.left);
        store().setInt("monopoly_ticket", c.tickets);
        // A case without shownAgo stores 0, a time so far back that the waiting period cannot be
        // what decides it.
        store().setInt("monopoly_showtime", c.shownAgo ? getGameTime() - *c.shownAgo : 0);
        EXPECT_EQ(Board::shouldShowPopup(), c.due) << c.left << " s left, " << c.tickets << " tickets";
    }
    Board::markPopupShown();
    EXPECT_EQ(key("monopoly_showtime"), getGameTime());
}

TEST_F(MonopolyTest, AWalkPaysEveryStepAndTheStopsDoWhatTheirSquaresSay)
{
    // 1 + 1 from square 22: two paid steps, then the start bonus on square 0. The next building
    // costs 8,000, more than the walk brings, so the throw stays offered.
    store().setInt("monopoly_user_pos", 22);
    // One finished building makes the next one cost 8,000, which the 3,370 earned by this walk
    // does not reach.
    store().setInt("monopoly_finish_count", 1);
    Board* board = open();
    throwDice(board, 1, 1);
    EXPECT_EQ(Board::getSquare(), 0);
    EXPECT_EQ(board->stepsWalked(), 2);
    // Both steps pay 185, including the one onto square 0, and the start bonus of 3,000 comes on
    // top: 3,370.
    EXPECT_EQ(Board::getCash(), 2 * 185 + 3000);
    EXPECT_EQ(Board::getDiceCount(), 2);
    EXPECT_FALSE(board->isWalking());

    // 3 + 3 from 0 stops on the plane: 12 more paid steps end on square 18.
    store().setInt("monopoly_cash_count", 0);
    // The cash was zeroed in the store with the board still open, so the walk has to add to the
    // stored value. The longer wait covers 6 thrown steps plus the 12 that the plane adds.
    throwDice(board, 3, 3, 12.0);
    EXPECT_EQ(Board::getSquare(), 18);
    // The step count starts again with each throw: 18 here, not 20 with the two steps of the first
    // one.
    EXPECT_EQ(board->stepsWalked(), 18);
    EXPECT_EQ(Board::getCash(), 18 * 185);
}

TEST_F(MonopolyTest, AStopWithoutDiceOrAnAffordableBuildingOffersTheDiceShop)
{
    // The throw uses up the only dice, so the cash alone decides: 7,999 is one short of the next
    // building and 8,000 pays for it exactly.
    for (const int cashAtStop : {7999, 8000})
    {
        store().setInt("monopoly_user_pos", 0);
        store().setInt("monopoly_dice_count", 1);
        store().setInt("monopoly_finish_count", 1); // the next building costs 8,000
        // The nine steps bring 9 * 185 = 1,665, so the walk starts with 6,334 or 6,335.
        store().setInt("monopoly_cash_count", cashAtStop - 9 * 185);
        Board* board = open();
        const int coins = CoinBalance::count();
        // Nine steps of 0.25 s plus the lead-in and a short margin, 3.9 s in all: the walk has
        // ended and the coins are paid, but the shop has not opened yet.
        throwDice(board, 4, 5, 1.35 + 9 * 0.25 + 0.3);
        EXPECT_EQ(Board::getSquare(), 9);
        EXPECT_EQ(Board::getCash(), cashAtStop);
        EXPECT_EQ(CoinBalance::count(), coins + 1000); // square 9's coins, paid as they take off
        const std::string shop = getTableString(Board::kShopEntry);
        EXPECT_EQ(board->childByName(shop), nullptr);
        stepSeconds(1.6);
        EXPECT_EQ(board->childByName(shop) != nullptr, cashAtStop < 8000) << cashAtStop;
        board->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MonopolyTest, ABuildIsPaidOnceAndItsRewardComesEvenWhenCloseIsTappedAtOnce)
{
    // The first building costs 3,000, so one payment leaves 500.
    store().setInt("monopoly_cash_count", 3500);
    Board* board = open();
    ASSERT_NE(board->button(Board::kTagBuild), nullptr);
    press(board, Board::kTagBuild);
    tapNode(board->button(Board::kTagBuild)); // a quick second tap on the disabled button
    press(board, Board::kTagClose);
    // Cash and building count are checked before the animation is stepped, so they have to be
    // written at the tap and not when the effect ends.
    EXPECT_EQ(Board::getCash(), 500);
    EXPECT_EQ(key("monopoly_finish_count"), 1);
    stepSeconds(4.0);
    // The close tap made during the build had no effect; without that the board would be gone
    // before its reward could show.
    EXPECT_EQ(scene()->childByName(getTableString(Board::kNameEntry)), board);
    EXPECT_TRUE(board->building(0)->isVisible());
    auto* reward = board->childAs<LayerMonopolyReward3>(LayerMonopolyReward3::kNodeName);
    ASSERT_NE(reward, nullptr);
    // The flag is up while the reward layer is open and drops as part of its close() call, with no
    // stepping in between.
    EXPECT_TRUE(Board::isMonopoly);
    EXPECT_EQ(board->childByName(Board::kBuildEffectName), nullptr);
    reward->close();
    EXPECT_FALSE(Board::isMonopoly);
    EXPECT_EQ(Board::getCash(), 500);
    EXPECT_EQ(key("monopoly_finish_count"), 1);
    // Now close works.
    press(board, Board::kTagClose);
    stepSeconds(1.0);
    EXPECT_EQ(scene()->childByName(getTableString(Board::kNameEntry)), nullptr);
}

TEST_F(MonopolyTest, TheFinalPrizeIsPaidOnceAndStartsANewCycle)
{
    // Twelve finished buildings make the board open with the final prize over it.
    store().setInt("monopoly_finish_count", 12);
    store().setInt("monopoly_dice_count", 10);
    store().setInt("monopoly_extra_coin", 5000);
    store().setInt("monopoly_cash_count", 1234);
    store().setInt("monopoly_user_pos", 7);
    Board* board = open();
    ASSERT_NE(board->childByName(Board::kFinalName), nullptr);
    const int coins = CoinBalance::count();
    press(board, Board::kTagCollect);
    press(board, Board::kTagCollect);
    EXPECT_EQ(CoinBalance::count(), coins + 45000);
    // Reading with a default of -1 tells a key that holds 0 from one that is absent, which would
    // come back as -1.
    EXPECT_EQ(key("monopoly_user_pos", -1), 0);
    EXPECT_EQ(key("monopoly_finish_count", -1), 0);
    EXPECT_EQ(key("monopoly_extra_coin", -1), 0);
    EXPECT_EQ(key("monopoly_cash_count", -1), 0);
    EXPECT_EQ(Board::getDiceCount(), 3);
    stepSeconds(0.5);
    EXPECT_EQ(board->childByName(Board::kFinalName), nullptr);
    bool messageBox = false;
    for (const auto& child : board->children())
        messageBox |= dynamic_cast<LayerMessageBox*>(child.get()) != nullptr;
    EXPECT_TRUE(messageBox);
    // Checked again after the stepped time, so a second payment arriving late with the message box
    // would show up.
    EXPECT_EQ(CoinBalance::count(), coins + 45000);
}

TEST_F(MonopolyTest, DamagedStoredValuesOpenTheBoardOnAValidSquare)
{
    struct Case
    {
        int pos, buildings;
        int square;
        bool final;
    };
    // Position 99 wraps to 99 % 24 = 3 and 24 wraps to 0, while -5 becomes 0. A building count of
    // 40 is treated as a finished board, and -2 as no buildings.
    for (const Case& c : {Case{99, 3, 3, false}, Case{-5, 40, 0, true}, Case{24, -2, 0, false}})
    {
        store().setInt("monopoly_user_pos", c.pos);
        store().setInt("monopoly_finish_count", c.buildings);
        Board* board = open();
        EXPECT_EQ(Board::getSquare(), c.square) << c.pos;
        EXPECT_EQ(board->childByName(Board::kFinalName) != nullptr, c.final) << c.buildings;
        // The marker has to stand where the corrected square is, not just the accessor report it.
        EXPECT_EQ(board->marker()->position(), board->square(c.square)->position());
        if (c.final)
        {
            // The final prize covers the board: the player collects it and closes its note.
            press(board, Board::kTagCollect);
            stepSeconds(0.5);
            LayerMessageBox* note = nullptr;
            for (const auto& child : board->children())
                if (auto* box = dynamic_cast<LayerMessageBox*>(child.get()))
                    note = box;
            ASSERT_NE(note, nullptr);
            touchTap(note->okButton());
            stepSeconds(0.5);
        }
        throwDice(board, 1, 1);
        // The throw proves the corrected position can be walked from: 3 goes to 5, and 0 goes to
        // 2.
        EXPECT_EQ(Board::getSquare(), (c.square + 2) % 24);
        board->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MonopolyTest, TheMapIconCountsPendingDiceAndOpensTheBoardOnce)
{
    store().setInt("monopoly_dice_count", 0);
    // Eleven tickets are worth no dice and none are stored, so the badge stays hidden.
    store().setInt("monopoly_ticket", 11);
    auto* icon = NodeMonopolyIcon::create();
    icon->setScene(scene());
    scene()->addChild(icon);
    stepSeconds(1.05);
    EXPECT_FALSE(icon->badge()->isVisible());
    store().setInt("monopoly_ticket", 25);
    // The icon is already on the scene when the tickets change, so it has to pick up the new count
    // by itself within this wait.
    stepSeconds(1.05);
    EXPECT_TRUE(icon->badge()->isVisible());
    // 25 tickets hold two dozens, worth 2 * 3 = 6 dice, before any board has converted them.
    EXPECT_EQ(icon->badgeText()->text(), "6");
    tapNode(icon->button());
    stepFrames(2);
    tapNode(icon->button());
    stepFrames(2);
    int boards = 0;
    // Boards are counted by type, since a lookup by name would not reveal a second one.
    for (const auto& child : scene()->children())
        boards += dynamic_cast<Board*>(child.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(boards, 1);
}

TEST_F(MonopolyTest, TheLevelWonStripAddsTheStarsAndFillsThroughAFullBar)
{
    store().setInt("monopoly_ticket", 11);
    store().setInt("monopoly_dice_count", 1);
    LevelStarData::starsCount = 2;
    auto* strip = LayerMonopolyTicketWin::create();
    scene()->addChild(strip, 10);
    // The two stars are already stored as tickets, 11 + 2 = 13, while the label still shows the
    // old count and only then starts to move.
    EXPECT_EQ(Board::getTickets(), 13);
    EXPECT_EQ(strip->badgeText()->text(), "1");
    EXPECT_EQ(strip->countLabel()->text(), "11/12");
    // Twenty steps of 1/21 s count the label to a full bar just before the bar ends its two fills.
    stepSeconds(1.76);
    EXPECT_EQ(strip->countLabel()->text(), "12/12");
    stepSeconds(1.0);
    // 13 tickets fill the bar once and leave 1 of 12; the full dozen adds 3 dice to the badge, 1 +
    // 3 = 4.
    EXPECT_NEAR(strip->bar()->percent(), 100.0f / 12.0f, 0.01);
    EXPECT_EQ(strip->countLabel()->text(), "1/12");
    EXPECT_EQ(strip->badgeText()->text(), "4");
    strip->removeFromParent();

    store().setInt("monopoly_ticket", 3);
    LevelStarData::starsCount = 3;
    strip = LayerMonopolyTicketWin::create();
    scene()->addChild(strip, 10);
    // 3 of 12 tickets is 25 percent and 6 of 12 is 50, so this strip fills once without passing a
    // full bar.
    EXPECT_FLOAT_EQ(strip->percentBefore(), 25.0f);
    EXPECT_FLOAT_EQ(strip->percentAfter(), 50.0f);
    stepSeconds(3.0);
    EXPECT_EQ(strip->countLabel()->text(), "6/12");
    EXPECT_FLOAT_EQ(strip->bar()->percent(), 50.0f);

    LevelStarData::starsCount = 0;
    strip = LayerMonopolyTicketWin::create();
    scene()->addChild(strip, 10);
    // Without stars there is nothing to animate, and the 6 tickets from the strip before stay
    // unchanged.
    EXPECT_EQ(strip->bar()->runningActionCount(), 0u);
    EXPECT_EQ(Board::getTickets(), 6);
}

} // namespace
