// The egg smash event's model over the real store: reset, tickets and progress, the bonus-row
// rule, the shop sequence, the smash-order draw and its check of a damaged stored board, and the
// paid smash and pending prize that survive a stop.

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/events/LayerEggSmash.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using E = LayerEggSmash;

// Drives the event's static model through one `*`-joined list in the key-value store, whose
// entries start with tickets, stage, reward row, smash count and the ten-cell reveal order. Tests
// write a list or call reset, act on the model, then drop its cached copy so that the checks read
// what was really stored. A board goes through a fixed sequence: ensureBoardOrder draws or keeps
// the order, payForSmash takes ten tickets and arms, smashEgg reveals the next cell, and
// claimPending frees the way for another payment. Revealing cell 0, the grand prize, ends the
// board, and its claim moves on to the next stage.
class EggSmashTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        // The model and the scheduler keep static state that outlives a test, so both are unloaded
        // here and again in TearDown. The end time then lies 100000 seconds ahead, which keeps the
        // event running throughout a test.
        GameTest::SetUp();
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() + 100000);
    }
    void TearDown() override
    {
        E::unloadConfig();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    static void store(const std::string& list)
    {
        // Write first, unload second: the next read then parses the new list instead of answering
        // from the cached one.
        eng::KeyValueStore::shared().setString("egg_smash_config", list);
        E::unloadConfig();
    }
    /// Reads the list again from the store, as a new launch does.
    static void relaunch() { E::unloadConfig(); }
    // The cell each smash will reveal, in smash order; a position not drawn yet reads -1.
    static std::vector<int> order()
    {
        std::vector<int> cells;
        for (int k = 0; k < E::kEggs; ++k)
            cells.push_back(E::getSmashReward(k));
        return cells;
    }
};

TEST_F(EggSmashTest, ResetStartsARunAndKeepsTheGuideStep)
{
    // Most entries differ from a new run's values, so a field that reset missed would show: 55
    // tickets must become 10 and stage 7 must become 1. Only the guide step, 3, is expected to
    // carry over.
    store("55*7*1*4*3*3*3*3*3*3*3*3*3*3*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*1*3*9*4*1");
    E::reset();
    relaunch();
    EXPECT_EQ(E::getTickets(), 10);
    EXPECT_EQ(E::index(), 1);
    EXPECT_EQ(E::getRewardRow(), 0);
    EXPECT_EQ(E::getSmashCount(), 0);
    // Reset leaves the order undrawn; ensureBoardOrder fills it in later.
    EXPECT_EQ(order(), std::vector<int>(10, -1));
    for (int i = 0; i < E::kEggs; ++i)
    {
        EXPECT_FALSE(E::isRewardCollected(i));
        EXPECT_FALSE(E::isEggBroken(i));
    }
    EXPECT_FALSE(E::isArmed());
    EXPECT_EQ(E::getGuideStep(), 3);
    EXPECT_EQ(E::getShopIndex(), 0);
    EXPECT_FALSE(E::isShopTail());
    EXPECT_EQ(E::pendingCell(), -1);
    EXPECT_TRUE(E::hasEnoughTickets());
}

TEST_F(EggSmashTest, TicketsProgressAndFloor)
{
    struct Case
    {
        int tickets;
        bool enough;
        float smashes, left;
    };
    // A smash costs ten tickets, so 25 tickets give 2 smashes with 5 left over, and exactly 10
    // give 1 with 0 left. The cost of the next smash stays 10 even when the player can't pay it.
    for (const Case c : {Case{9, false, 0, 9}, Case{25, true, 2, 5}, Case{10, true, 1, 0}, Case{0, false, 0, 0}})
    {
        store(std::to_string(c.tickets) + "*1");
        EXPECT_EQ(E::hasEnoughTickets(), c.enough) << c.tickets;
        const E::SmashProgress p = E::getSmashProgress();
        EXPECT_EQ(p.smashes, c.smashes) << c.tickets;
        EXPECT_EQ(p.leftOver, c.left) << c.tickets;
        EXPECT_EQ(p.nextCost, 10.f) << c.tickets;
    }
    store("20*1");
    // Taking 30 from 20 stops at 0 and leaves no debt, so the 5 added afterwards count in full.
    GameItemStore::addCount(GameItem::EggSmashTicket, -30);
    relaunch();
    EXPECT_EQ(E::getTickets(), 0);
    GameItemStore::addCount(GameItem::EggSmashTicket, 5);
    relaunch();
    EXPECT_EQ(E::getTickets(), 5);
}

TEST_F(EggSmashTest, BonusRowFollowsTheStage)
{
    struct Case
    {
        int from;
        int rowBefore;
        int rowAfter;
    };
    // Row 1 belongs to stages divisible by five: leaving stage 4 enters stage 5 with row 1, and
    // leaving 5 enters 6 with row 0 again. Stages 10 and 15 repeat the pattern, while 2 and 7 stay
    // on row 0.
    for (const Case c : {Case{4, 0, 1}, Case{5, 1, 0}, Case{9, 0, 1}, Case{10, 1, 0}, Case{1, 0, 0}, Case{6, 0, 0},
                         Case{14, 0, 1}, Case{15, 1, 0}})
    {
        E::reset();
        store("30*" + std::to_string(c.from) + "*" + std::to_string(c.rowBefore) + "*10*1*2*3*4*5*6*7*8*9*0");
        // Set after store(), because that call replaces the whole list, guide step included.
        E::setGuideStep(5);
        E::startNextBoardAfterGrandPrize();
        relaunch();
        EXPECT_EQ(E::index(), c.from + 1) << c.from;
        EXPECT_EQ(E::getRewardRow(), c.rowAfter) << c.from;
        EXPECT_EQ(E::getSmashCount(), 0);
        EXPECT_EQ(order(), std::vector<int>(10, -1));
        EXPECT_EQ(E::getTickets(), 30);
        EXPECT_EQ(E::getGuideStep(), 5);
    }
}

TEST_F(EggSmashTest, ShopRunsThroughThePacksThenTheTailForever)
{
    E::reset();
    EXPECT_EQ(E::getShopPackValue(0, 0), 1);
    EXPECT_EQ(E::getShopPackValue(0, 2), 53);
    EXPECT_EQ(E::getShopPackValue(0, 3), 5);
    EXPECT_EQ(E::getShopPackValue(0, 10), 0);
    EXPECT_EQ(E::getShopPackValue(27, 3), E::rewards[2][3]); // past the table wraps
    // The first 21 claims walk the index from 0 to 21, still outside the tail.
    for (int i = 0; i < 21; ++i)
        E::claimShopPack();
    EXPECT_EQ(E::getShopIndex(), 21);
    EXPECT_FALSE(E::isShopTail());
    // Claiming row 21 also uses up position 0 of the tail, so the index drops to 1 rather than 0.
    // From here a small index is counted from row 21, not from the table's start.
    E::claimShopPack();
    relaunch();
    EXPECT_EQ(E::getShopIndex(), 1);
    EXPECT_TRUE(E::isShopTail());
    // Position 1 of the tail is the four-item pack of row 22.
    for (int f = 0; f < E::kPackFields; ++f)
        EXPECT_EQ(E::getShopPackValue(1, f), E::rewards[22][size_t(f)]) << f;
    EXPECT_EQ(E::getShopPackValue(1, 0), 4);
    // The tail repeats every four positions: position 4 is back at row 21, and position 6 matches
    // position 2, row 23.
    EXPECT_EQ(E::getShopPackValue(4, 1), 699); // row 21 again
    EXPECT_EQ(E::getShopPackValue(6, 2), 4);   // row 23
}

TEST_F(EggSmashTest, DrawnOrdersHideTheGrandPrizeUntilTheNinthOrTenthSmash)
{
    // A fixed seed makes the 400 draws, and so the counts checked below, the same on each run.
    eng::random::seed(22);
    int ninth = 0;
    int tenth = 0;
    for (int board = 0; board < 400; ++board)
    {
        // Reset clears the order to -1, which forces a new draw for each board.
        E::reset();
        ASSERT_TRUE(E::ensureBoardOrder());
        std::vector<int> cells = order();
        std::vector<int> sorted = cells;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        ASSERT_TRUE(cells[8] == 0 || cells[9] == 0);
        (cells[8] == 0 ? ninth : tenth) += 1;
        EXPECT_FALSE(E::ensureBoardOrder()); // a sound board is kept
    }
    // The bounds lie around 100, so cell 0 should come ninth on about a quarter of the boards and
    // tenth on the rest.
    EXPECT_GT(ninth, 70);
    EXPECT_LT(ninth, 130);
    EXPECT_EQ(ninth + tenth, 400);
}

TEST_F(EggSmashTest, DamagedBoardsAreDrawnAgain)
{
    // An out-of-range count and order, an all-zero order, a repeated cell, a bad row.
    for (const std::string& list : {std::string("30*2*0*12*77*77*77*77*77*77*77*77*77*77*1*1*0*0*0*0*0*0*0*0*1"),
                                    std::string("30*2*0*0*0*0*0*0*0*0*0*0*0*0"),
                                    std::string("30*2*0*3*1*1*2*3*4*5*6*7*8*0*0*1*1*0*0*0*0*0*0*0*1*1*1"),
                                    std::string("30*2*7*0*1*2*3*4*5*6*7*8*0*9")})
    {
        store(list);
        // The result is not checked here, as the lists differ in what is wrong: the last one has a
        // valid order and only its row, 7, is out of range.
        E::ensureBoardOrder();
        relaunch();
        std::vector<int> sorted = order();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << list;
        EXPECT_EQ(E::getRewardRow(), 0) << list;
        // The bad row must be gone from the list slot as well as from the getter's answer.
        EXPECT_EQ(E::config(E::kRowSlot), 0) << list;
        EXPECT_EQ(E::index(), 2) << list;
        EXPECT_EQ(E::getTickets(), 30) << list;
        EXPECT_EQ(E::wholeEggs(), E::getSmashCount() == 0 ? 10 : E::wholeEggs()) << list;
        EXPECT_GE(E::nextRewardCell(), 0) << list;
    }
    // The redrawn boards start clean.
    store("30*2*0*12*77*77*77*77*77*77*77*77*77*77*1*1*0*0*0*0*0*0*0*0*1");
    E::ensureBoardOrder();
    // The stored count of 12 and the collected flags belonged to the discarded order, so the new
    // draw drops them too.
    EXPECT_EQ(E::getSmashCount(), 0);
    EXPECT_EQ(E::wholeEggs(), 10);
    EXPECT_FALSE(E::isRewardCollected(0));
}

TEST_F(EggSmashTest, PaidSmashAndPendingPrizeSurviveAStop)
{
    store("9*1");
    E::ensureBoardOrder();
    // Nine tickets are one short: the payment is refused without taking tickets or arming.
    EXPECT_FALSE(E::payForSmash());
    EXPECT_EQ(E::getTickets(), 9);
    EXPECT_FALSE(E::isArmed());

    store("20*1*0*0*3*1*2*4*5*6*7*8*0*9");
    // This order holds each cell once with cell 0 ninth, so it is kept and the next reveal is
    // known to be cell 3.
    ASSERT_FALSE(E::ensureBoardOrder());
    ASSERT_TRUE(E::payForSmash());
    EXPECT_FALSE(E::payForSmash()); // already armed
    relaunch();
    EXPECT_EQ(E::getTickets(), 10);
    EXPECT_TRUE(E::isArmed());
    // The tapped egg does not choose the prize: egg 4 breaks, but the first smash reveals the
    // first cell of the order, 3. The broken flag therefore goes by egg and the collected flag by
    // cell.
    EXPECT_EQ(E::smashEgg(4), 3);
    relaunch();
    EXPECT_TRUE(E::isEggBroken(4));
    EXPECT_TRUE(E::isRewardCollected(3));
    EXPECT_EQ(E::getSmashCount(), 1);
    EXPECT_FALSE(E::isArmed());
    EXPECT_EQ(E::pendingCell(), 3);
    // Ten tickets remain and the model is no longer armed, so the unclaimed prize alone blocks
    // this payment.
    EXPECT_FALSE(E::payForSmash()); // a prize still waits
    EXPECT_EQ(E::claimPending(), 3);
    EXPECT_EQ(E::pendingCell(), -1);
    EXPECT_EQ(E::smashEgg(5), -1); // not armed
}

TEST_F(EggSmashTest, GrandPrizeClaimLaysTheNextBoard)
{
    // Eight smashes done, cell 0 next; a stop while its popup waits keeps it pending.
    store("10*4*0*8*1*2*3*4*5*6*7*8*0*9*0*1*1*1*1*1*1*1*1*0*1*1*1*1*1*1*1*1*0*0");
    ASSERT_FALSE(E::ensureBoardOrder());
    ASSERT_TRUE(E::payForSmash());
    // Position 9 of the order, counted from one, holds cell 0, so this ninth smash wins the grand
    // prize while egg 8 is still whole.
    EXPECT_EQ(E::smashEgg(9), 0);
    relaunch();
    EXPECT_FALSE(E::ensureBoardOrder()); // the pending grand prize keeps its board
    EXPECT_EQ(E::pendingCell(), 0);
    EXPECT_EQ(E::wholeEggs(), 1);
    EXPECT_FALSE(E::payForSmash()); // nothing left to reveal
    EXPECT_EQ(E::claimPending(), 0);
    relaunch();
    EXPECT_EQ(E::index(), 5);
    EXPECT_EQ(E::getRewardRow(), 1);
    EXPECT_EQ(E::wholeEggs(), 10);
    // The claim moved to stage 5, a row 1 stage, but left the new board undrawn, hence true here.
    EXPECT_TRUE(E::ensureBoardOrder());

    // Cell 0 revealed with nothing pending (an older list) lays the next board on opening.
    store("10*2*0*9*1*2*3*4*5*6*7*8*0*9*1*1*1*1*1*1*1*1*1*0*1*1*1*1*1*1*1*1*1*0");
    EXPECT_TRUE(E::ensureBoardOrder());
    EXPECT_EQ(E::index(), 3);
    EXPECT_EQ(E::getSmashCount(), 0);
    // A fresh order has cell 0 ninth or tenth, so the first reveal is one of cells 1 to 9.
    EXPECT_GE(E::nextRewardCell(), 1);
}

TEST_F(EggSmashTest, PaidPackReportedWithTheShopClosedPaysTheTopPackOnce)
{
    E::reset();
    for (int i = 0; i < 3; ++i)
        E::claimShopPack();
    // Three claims put the pack with 199 in field 1 on top; the purchase below has to match this
    // pack.
    ASSERT_EQ(E::getShopPackValue(E::getShopIndex(), 1), 199);
    const int wildCards = GameItemStore::getCount(GameItem::AddFiveCards);
    // Product 62 stands for the pack whose code is 112, checked below. The flag only records the
    // report; the dispatch that follows grants the pack and moves the shop on.
    LayerStoreCoins::changeItemBought(62, true);
    SceneBase::dispatchBoughtItems(scene());
    SceneBase::dispatchBoughtItems(scene()); // the report is consumed once
    relaunch();
    EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards), wildCards + 1);
    EXPECT_EQ(E::getShopIndex(), 4);
    // The shop now stands at 4, so the pack just paid for is read at index 3.
    EXPECT_EQ(E::shopProductCode(E::getShopPackValue(3, 1)), 112);
    EXPECT_EQ(E::shopProductCode(E::rewards[21][1]), 115);
}

} // namespace
