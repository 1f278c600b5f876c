// The open-box event over the real store and the headless stage: the model's tables and its
// damaged stored values, a paid box's outcome (the key's chances, the board completion, the 20th
// board), the board layer's pixel touch test, short tickets, the sequence and its close button,
// the all-boards count-up, the quest pass's claims and purchases, and the sale paid at its claim.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/events/LayerOpenBoxCongrats.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/LayerOpenBoxQuestPass.h"
#include "src/events/LayerOpenBoxQuestPassBuy.h"
#include "src/events/LayerOpenBoxQuestPassComplete.h"
#include "src/events/LayerOpenBoxReward.h"
#include "src/events/LayerOpenBoxSale.h"
#include "src/events/LayerOpenBoxSaleComplete.h"
#include "src/events/NodeOpenBoxIcon.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace
{

using B = LayerOpenBoxEvent;

// Checks the event from its stored list up to its popups. The model tests write a list with
// store(), call the model and compare either its getters or the whole list read back by stored().
// The layer tests put a popup on the stage, tap it and step frames, because the model pays at the
// tap while the picture catches up later. Purchases take a third path: a bought flag is set,
// dispatchBoughtItems polls it, and a complete popup appears. All of them share static model
// state, which is why setup and teardown unload it.
class OpenBoxTest : public testing_support::GameTest
{
protected:
    // The model, its bPassAll flag and the event times are static and would otherwise carry over
    // from the test before. The end time lies 100000 s ahead, inside the six days for which
    // getSecondsLeft counts an event as running.
    void SetUp() override
    {
        GameTest::SetUp();
        B::unloadConfig();
        B::bPassAll = false;
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::OpenBox, getGameTime() + 100000);
    }
    void TearDown() override
    {
        B::unloadConfig();
        B::bPassAll = false;
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    /// The 17 entries: tickets, stage, points, board, pass state, guide step, VIP and normal
    /// claimed, then the eight boxes.
    static void store(const std::string& list)
    {
        // The write has to come before the unload, so that the next getter loads the new list and
        // not the values of the old one. Counting entries from zero, box i is entry 9 + i; entry
        // 8, between the claims and the boxes, is 0 in these lists. A box is 0 when absent, 1 when
        // closed and 2 when opened.
        eng::KeyValueStore::shared().setString("open_box_config", list);
        B::unloadConfig();
    }
    // Reads the raw string and not the model, so a comparison also proves that the change was
    // written out.
    static std::string stored() { return eng::KeyValueStore::shared().getString("open_box_config"); }
    B* open()
    {
        B* board = B::create();
        EXPECT_NE(board, nullptr);
        // Added under the name from the string table, since popup(B::kNameEntry) later looks the
        // board up by it.
        scene()->addChild(board, 0, getTableString(B::kNameEntry));
        stepSeconds(0.7); // busy until 0.61 s after opening
        EXPECT_FALSE(board->isBusy());
        return board;
    }
    eng::Node* popup(const std::string& name) const { return scene()->childByName(name); }
    eng::Node* popup(int entry) const { return popup(getTableString(entry)); }
    /// A box tapped at its sprite's centre.
    void tapBox(B* board, int i)
    {
        tapNode(board->boxSprite(i));
        stepFrames(1);
    }
    /// Frames until done() holds, at most `seconds`; whether it held.
    template <class F> bool stepUntil(F done, double seconds)
    {
        // The condition is tested before each frame, so nothing is stepped when it already holds.
        // A limit of 3.0 s is 180 frames, and the last frame's effect is still seen by the final
        // call.
        for (int frame = 0; frame < int(seconds * 60) && !done(); ++frame)
            stepFrames(1);
        return done();
    }
};

// --- model ---------------------------------------------------------------------------------------

TEST_F(OpenBoxTest, OpenableBoxesWalkTheStageCostsThenCyclesOfOneToEight)
{
    // Five tickets at stage 1 pay 1 and then 2, leaving 2 where the third box asks 3, so the row
    // reads 2 boxes, 2 left, 3 next. One cycle of costs 1 to 8 takes 36 tickets: 36 open 8 boxes,
    // 37 open a ninth at cost 1 and leave 2 as the next cost, and 72 open 16. Stage 0 opens one
    // free box, and stage 12 counts from cost 1.
    struct Case
    {
        int stage, tickets;
        float boxes, left, next;
    };
    // stage, tickets | boxes, left over, next cost
    const Case cases[] = {
        {1, 5, 2, 2, 3}, {8, 8, 1, 0, 1}, {1, 0, 0, 0, 1},  {1, 36, 8, 0, 1},  {1, 37, 9, 0, 2},
        {0, 0, 1, 0, 1}, {5, 4, 0, 4, 5}, {12, 3, 2, 0, 3}, {1, 72, 16, 0, 1}, {8, 7, 0, 7, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.tickets));
        // Only tickets and stage vary; the other entries are a first board with two closed boxes.
        store(std::to_string(c.tickets) + "*" + std::to_string(c.stage) + "*0*0*0*6*0*0*0*1*1*0*0*0*0*0*0");
        const B::OpenableBoxes o = B::getOpenableBoxes();
        // Exact comparison of floats works here because whole numbers of this size have no
        // rounding in a float.
        EXPECT_EQ(o.boxes, c.boxes);
        EXPECT_EQ(o.leftOver, c.left);
        EXPECT_EQ(o.nextCost, c.next);
    }
}

TEST_F(OpenBoxTest, AFreshInstallReadsZerosAndResetStartsARunKeepingTheGuideStep)
{
    EXPECT_EQ(B::getStage(), 0);
    EXPECT_EQ(B::getNextBoxCost(), 0);
    EXPECT_EQ(B::getTickets(), 0);
    // Stage 0 costs 0, so even no tickets are enough.
    EXPECT_TRUE(B::hasEnoughTickets());
    // Every entry that reset must change starts at some other value. The run then begins with 2
    // tickets at stage 1 and two closed boxes, and of the old list only guide step 4 survives.
    store("9*5*7*12*3*4*6*5*0*2*2*2*1*1*0*0*0");
    B::reset();
    EXPECT_EQ(stored(), "2*1*0*0*0*4*0*0*0*1*1*0*0*0*0*0*0");
    B::addBoxProgress(5);
    // Adding 0 clears the 5 points and does not leave them as they were; a negative amount cannot
    // take the count below 0.
    B::addBoxProgress(0);
    EXPECT_EQ(B::getBoxProgress(), 0);
    B::addBoxProgress(-3);
    EXPECT_EQ(B::getBoxProgress(), 0);
}

TEST_F(OpenBoxTest, SecondsLeftOnlyWithinSixDays)
{
    const int now = getGameTime();
    // 518400 s is six days and still counts; one second more reads as no event. The end itself,
    // with 0 s ahead, is already over.
    for (const auto& [ahead, left] : {std::pair{518400, 518400}, {518401, -1}, {0, -1}, {1, 1}})
    {
        SCOPED_TRACE(ahead);
        EventScheduler::setEventEndTime(EActivitiesType::OpenBox, now + ahead);
        EXPECT_EQ(B::getSecondsLeft(), left);
        // The end time is refreshed even in the rows where the call returns -1.
        EXPECT_EQ(B::endTime, now + ahead);
    }
}

TEST_F(OpenBoxTest, DamagedStageBoardAndBoxIndexesStayInsideTheList)
{
    // A negative stage reads 0 and costs 0; a stage past 8 costs 10.
    store("3*-3*0*2*0*6*0*0*0*1*1*1*0*0*0*0*0");
    EXPECT_EQ(B::getStage(), 0);
    EXPECT_EQ(B::getNextBoxCost(), 0);
    store("3*12*0*2*0*6*0*0*0*1*1*1*0*0*0*0*0");
    EXPECT_EQ(B::getNextBoxCost(), 10);
    // Only the cost is capped: stage 12 still moves on to 13.
    B::nextStage();
    EXPECT_EQ(B::getStage(), 13);

    // A board outside 0..19 restarts the boards.
    store("3*4*1*25*1*6*0*0*0*2*1*2*1*1*0*0*0");
    // The getter itself repairs the list and writes it. Board, stage and boxes go back to the
    // start, while the 3 tickets, the point, the pass state and the guide step stay.
    EXPECT_EQ(B::getBoard(), 0);
    EXPECT_EQ(stored(), "3*1*1*0*1*6*0*0*0*1*1*0*0*0*0*0*0");
    store("3*4*1*-2*1*6*0*0*0*2*1*2*1*1*0*0*0");
    EXPECT_EQ(B::getBoard(), 0);

    // Boxes outside 0..7 read 0 and write nothing: neither the pass state below nor past the list.
    const std::string list = "3*1*1*4*2*6*3*4*0*1*1*1*1*1*0*0*0";
    store(list);
    // Unchecked, box -5 would be entry 9 - 5 = 4, the pass state, and box 8 would be entry 17, one
    // past the end of the list.
    for (int i : {-5, -1, 8, 9, 1000})
    {
        SCOPED_TRACE(i);
        B::setBoxState(i, 2);
        EXPECT_EQ(B::getBoxState(i), 0);
        EXPECT_EQ(stored(), list);
    }
    EXPECT_EQ(B::getPassState(), 2);
    // A negative state for a valid box reads back as 0.
    B::setBoxState(0, -4);
    EXPECT_EQ(B::getBoxState(0), 0);
}

TEST_F(OpenBoxTest, ThePassStateOnlyMovesForward)
{
    // Just two moves exist here: the first pass takes state 0 to 1 and the second takes 2 to 3. A
    // first-pass report at state 2 is late and a second-pass report at 0 or 1 is early, and
    // neither changes anything.
    struct Case
    {
        int state, bought, after;
    };
    // state, setBought | state after
    const Case cases[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4},
                          {2, 3, 3}, {0, 3, 0}, {1, 3, 1}, {3, 3, 3}, {4, 3, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.bought));
        store("0*1*0*0*" + std::to_string(c.state) + "*6*0*0*0*1*1*0*0*0*0*0*0");
        // The result tells whether the state moved, not whether the pass is owned: reporting 1 at
        // state 1 returns false.
        EXPECT_EQ(B::setBought(c.bought), c.after == c.bought && c.state != c.after);
        EXPECT_EQ(B::getPassState(), c.after);
    }
}

TEST_F(OpenBoxTest, TheKeysChanceByClosedBoxes)
{
    struct Case
    {
        int closed, roll;
        bool key;
    };
    // The rows stand on the edges of the winning rolls. With three closed boxes 29 wins and 30
    // does not, then 85 does not and 86 wins again. Four closed boxes win up to 14, one wins at
    // either end of the range, and with five or eight closed the tested rolls give no key.
    const Case cases[] = {{1, 0, true},   {1, 99, true},  {2, 39, true},  {2, 40, false}, {2, 86, true},
                          {3, 29, true},  {3, 30, false}, {3, 85, false}, {3, 86, true},  {4, 14, true},
                          {4, 15, false}, {4, 99, false}, {5, 0, false},  {8, 99, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.closed) + " " + std::to_string(c.roll));
        EXPECT_EQ(B::keyFound(c.closed, c.roll), c.key);
    }
}

TEST_F(OpenBoxTest, APaidBoxWritesItsWholeOutcomeAtOnce)
{
    // One closed box left on board 3 (four boxes): always the key, whatever the roll.
    for (uint32_t seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(seed);
        eng::random::seed(seed);
        // Ten tickets at stage 4, with box 3 the last one closed. Paying it leaves 10 - 4 = 6
        // tickets, sets the stage back to 1, adds one point and moves on to board 4, as the list
        // at the end of the round shows.
        store("10*4*0*3*0*6*0*0*0*2*2*2*1*0*0*0*0");
        const int coins = CoinBalance::count();
        const int item6 = GameItemStore::getCount(GameItem(6));
        const B::BoxOutcome o = B::payBox(3);
        ASSERT_TRUE(o.opened);
        EXPECT_TRUE(o.key);
        EXPECT_EQ(o.cost, 4);
        EXPECT_EQ(o.board, 3);
        // The key's own coins are taken from the outcome so that the sum holds for whatever was
        // drawn; the finished board adds 2000 coins and one of item 6.
        EXPECT_EQ(CoinBalance::count(), coins + o.keyCoins + 2000);
        EXPECT_EQ(GameItemStore::getCount(GameItem(6)), item6 + 1);
        // Board 4 has four boxes: the opened ones close again and no box is added.
        EXPECT_EQ(o.newBox, -1);
        EXPECT_EQ(stored(), "6*1*1*4*0*6*0*0*0*1*1*1*1*0*0*0*0");
    }

    // Five closed boxes never hold the key; the stage rises and the plain reward is paid.
    store("10*1*0*13*0*6*0*0*0*1*1*1*1*1*0*0*0");
    const int coins = CoinBalance::count();
    const int undo = GameItemStore::getCount(GameItem(2));
    const B::BoxOutcome plain = B::payBox(0);
    EXPECT_FALSE(plain.key);
    // Without a key the board stays and the next box gets dearer: stage 1 took one ticket and
    // becomes stage 2.
    EXPECT_EQ(B::getStage(), 2);
    EXPECT_EQ(B::getTickets(), 9);
    EXPECT_EQ(B::getBoxState(0), 2);
    // The plain reward is drawn, so either coins or one of item 2 must have arrived.
    if (plain.reward.item == GameItem::Coins)
        EXPECT_EQ(CoinBalance::count(), coins + plain.reward.count);
    else
        EXPECT_EQ(GameItemStore::getCount(GameItem(2)), undo + 1);

    // Guide step 3 forces the key with four closed boxes; board 1 grows to three boxes.
    store("10*1*0*0*0*3*0*0*0*1*1*1*1*0*0*0*0");
    // At another guide step four closed boxes give the key only on a low roll, so this result
    // would depend on the draw.
    const B::BoxOutcome guided = B::payBox(2);
    EXPECT_TRUE(guided.key);
    EXPECT_EQ(B::getBoard(), 1);

    // Too few tickets, or a box that is not closed: nothing is written.
    const std::string before = "2*3*0*0*0*6*0*0*0*1*2*0*0*0*0*0*0";
    // Box 0 is closed, but stage 3 asks 3 tickets and 2 are held. Box 1 is already open, and 9 is
    // no box at all.
    store(before);
    EXPECT_FALSE(B::payBox(0).opened);
    EXPECT_FALSE(B::payBox(1).opened);
    EXPECT_FALSE(B::payBox(9).opened);
    EXPECT_EQ(stored(), before);
}

TEST_F(OpenBoxTest, TheNextBoardAddsOneClosedBoxUntilItHoldsItsCount)
{
    // Box 1 is the only closed one left, so the key is certain without a seed.
    store("10*1*0*0*0*6*0*0*0*2*1*0*0*0*0*0*0");
    const B::BoxOutcome o = B::payBox(1);
    ASSERT_TRUE(o.key);
    // newBox counts from one, so 3 stands for index 2, and -1 stands for no new box as on the step
    // from board 3 to 4.
    EXPECT_EQ(o.newBox, 3); // board 1 shows 3 boxes: box 2 is added
    EXPECT_EQ(stored(), "9*1*1*1*0*6*0*0*0*1*1*1*0*0*0*0*0");
}

TEST_F(OpenBoxTest, TheKeyOfTheLastBoardRestartsTheBoardsAndPaysTheCongratulation)
{
    // Board 19 is the twentieth. Paying 3 of the 10 tickets leaves 7, the points go from 7 to 8,
    // and the pass state is kept while the board, the stage and the boxes start over.
    store("10*3*7*19*1*6*0*0*0*2*2*2*2*2*2*2*1");
    const int coins = CoinBalance::count();
    const int wild = GameItemStore::getCount(GameItem(0));
    const B::BoxOutcome o = B::payBox(7);
    ASSERT_TRUE(o.key);
    EXPECT_TRUE(o.allBoards);
    EXPECT_EQ(CoinBalance::count(), coins + o.keyCoins + B::kAllBoardsCoins);
    EXPECT_EQ(GameItemStore::getCount(GameItem(0)), wild + 1);
    EXPECT_EQ(stored(), "7*1*8*0*1*6*0*0*0*1*1*0*0*0*0*0*0");
}

TEST_F(OpenBoxTest, TheCongratulationCountsUpWithThousandsSeparators)
{
    struct Case
    {
        int step;
        const char* text;
    };
    // The running number may pass the total: step 119 reads 100,209, and step 120 lands on the
    // exact amount. Below a thousand no separator appears, as in 321.
    for (const Case c :
         {Case{1, "321"}, {9, "8,209"}, {10, "8,210"}, {60, "50,210"}, {119, "100,209"}, {120, "100,000"}})
    {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(LayerOpenBoxCongrats::countText(B::kAllBoardsCoins, c.step), c.text);
    }
}

// --- the board layer ------------------------------------------------------------------------------

TEST_F(OpenBoxTest, ATransparentCornerOfABoxOpensNothing)
{
    // A box picture whose top-left quarter is clear.
    auto mask = std::make_shared<eng::AlphaMask>();
    mask->width = 2;
    mask->height = 2;
    // Alpha values run row by row from the top left, so the single 0 is that quarter.
    mask->alpha = {0, 255, 255, 255};
    eng::FrameAtlas::instance().addFrame("open_box_test.png", eng::FrameAtlas::kDefaultSize, mask);
    store("5*1*0*0*0*6*0*0*0*1*1*0*0*0*0*0*0");
    B* board = open();
    eng::Sprite* sprite = board->boxSprite(0);
    sprite->setFrame("open_box_test.png");
    const eng::Size size = sprite->contentSize();
    // Node coordinates grow upwards, so 0.9 of the height is near the top. The second point, at
    // 0.75 and 0.25, falls in the opaque lower right.
    const eng::Vec2 corner = sprite->toWorld({size.width * 0.1f, size.height * 0.9f});
    const eng::Vec2 body = sprite->toWorld({size.width * 0.75f, size.height * 0.25f});
    // hitBox gives the index of the box under the point, or -1 when the pixel there is clear.
    EXPECT_EQ(board->hitBox(corner), -1);
    EXPECT_EQ(board->hitBox(body), 0);
    EXPECT_TRUE(board->boxTarget(0)->drawn().empty()); // cleared after each test

    tapAt(corner);
    stepSeconds(1.0);
    EXPECT_EQ(B::getTickets(), 5);
    EXPECT_EQ(B::getBoxState(0), 1);
    // The atlas is shared by the whole process, so the frame has to be taken out for the tests
    // that follow.
    eng::FrameAtlas::instance().removeFrame("open_box_test.png");
}

TEST_F(OpenBoxTest, TicketsOneShortOpenTheSaleAndKeepTheTickets)
{
    store("2*3*0*5*0*6*0*0*0*1*1*2*2*0*0*0*0");
    B* board = open();
    tapBox(board, 0);
    stepFrames(2);
    EXPECT_NE(popup(LayerOpenBoxSale::kName), nullptr);
    EXPECT_EQ(B::getTickets(), 2);
    EXPECT_EQ(B::getBoxState(0), 1);
    // The refused tap starts no sequence, so the board keeps accepting input once the sale is
    // closed.
    EXPECT_FALSE(board->isBusy());
}

TEST_F(OpenBoxTest, AKeyShowsTheBoardRewardThenTheNextBoardAndTheCloseWaitsForTheSequence)
{
    // Five tickets at stage 2 with a single closed box: the tap costs 2 and is sure to find the
    // key.
    store("5*2*0*0*0*6*0*0*0*2*1*0*0*0*0*0*0");
    B* board = open();
    tapBox(board, 1);
    // Paid at the tap: the tickets, the key's point, the next board.
    EXPECT_TRUE(board->isBusy());
    EXPECT_EQ(B::getTickets(), 3);
    EXPECT_EQ(B::getBoard(), 1);
    EXPECT_EQ(B::getBoxProgress(), 1);
    EXPECT_EQ(board->ticketText()->text(), "3");

    tapNode(board->button(0)); // ignored while the box is opening
    // An accepted close would have removed the board within these 0.7 s, as the last tap of this
    // test does in 0.6 s.
    stepSeconds(0.7);
    EXPECT_EQ(board->parent(), scene());
    // The model has already moved to the next board, where box 1 is closed again; the picture
    // still belongs to the old board and only now shows it opened.
    ASSERT_TRUE(stepUntil([board] { return board->shownState(1) == 2; }, 3.0));
    EXPECT_TRUE(board->isBusy());
    ASSERT_TRUE(stepUntil([board] { return !board->isBusy(); }, 3.0));
    EXPECT_EQ(board->progressText()->text(), "1/20");
    stepSeconds(1.1);
    auto* reward = dynamic_cast<LayerOpenBoxReward*>(popup(LayerOpenBoxReward::kNameEntry));
    ASSERT_NE(reward, nullptr);
    tapNode(reward->continueButton());
    stepSeconds(2.5);
    EXPECT_EQ(popup(LayerOpenBoxReward::kNameEntry), nullptr);
    EXPECT_FALSE(board->isBusy());
    // The text counts boards from one, so board index 1 reads 2.
    EXPECT_EQ(board->boardText()->text(), "2");
    for (int i = 0; i < B::kBoxes; ++i)
    {
        SCOPED_TRACE(i);
        // Board 1 holds three boxes. The other five must be drawn as absent and also hidden.
        EXPECT_EQ(board->shownState(i), i < 3 ? 1 : 0);
        EXPECT_EQ(board->box(i)->isVisible(), i < 3);
    }
    tapNode(board->button(0));
    stepSeconds(0.6);
    EXPECT_EQ(popup(B::kNameEntry), nullptr);
}

TEST_F(OpenBoxTest, TheLastBoardsKeyRebuildsTheFirstBoardAfterTheCongratulation)
{
    store("10*3*0*19*0*6*0*0*0*2*2*2*2*2*2*2*1");
    B* board = open();
    // Read after opening and before the tap, so the difference is exactly what the tap paid.
    const int coins = CoinBalance::count();
    tapBox(board, 7);
    EXPECT_EQ(B::getBoard(), 0);
    // Both sums are in the balance before any popup of the sequence exists.
    EXPECT_EQ(CoinBalance::count() - coins, board->lastOutcome().keyCoins + B::kAllBoardsCoins);
    // The flight, the opening and the key's overlay, then the board completion.
    ASSERT_TRUE(stepUntil([board] { return !board->isBusy(); }, 6.0));
    EXPECT_EQ(board->progressText()->text(), "0/20");
    // The flag stays up through the congratulation and the board reward, and falls once the
    // reward's continue button is tapped.
    EXPECT_TRUE(B::bPassAll);
    EXPECT_EQ(popup(LayerOpenBoxCongrats::kNameEntry), nullptr);
    stepSeconds(1.6);
    auto* congrats = dynamic_cast<LayerOpenBoxCongrats*>(popup(LayerOpenBoxCongrats::kNameEntry));
    ASSERT_NE(congrats, nullptr);
    // Collecting is blocked until the number has finished counting up.
    EXPECT_FALSE(congrats->collectButton()->isEnabled());
    stepSeconds(2.5);
    EXPECT_EQ(congrats->coinText()->text(), "100,000");
    EXPECT_TRUE(congrats->collectButton()->isEnabled());
    const int paid = CoinBalance::count();
    tapNode(congrats->collectButton());
    stepSeconds(1.2);
    EXPECT_EQ(CoinBalance::count(), paid); // paid with the key, only shown now
    auto* reward = dynamic_cast<LayerOpenBoxReward*>(popup(LayerOpenBoxReward::kNameEntry));
    ASSERT_NE(reward, nullptr);
    // This tap leads to the rebuild: two closed boxes, as on a first board, and the board text
    // back at 1.
    tapNode(reward->continueButton());
    stepSeconds(0.5);
    EXPECT_FALSE(B::bPassAll);
    for (int i = 0; i < B::kBoxes; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(board->box(i)->isVisible(), i < 2);
        EXPECT_EQ(board->shownState(i), i < 2 ? 1 : 0);
    }
    EXPECT_EQ(board->boardText()->text(), "1");
}

// --- the quest pass -------------------------------------------------------------------------------

TEST_F(OpenBoxTest, OneVipClaimOfABoughtFirstPassPaysBothTracksAndOpensTheSecondCycle)
{
    // Twelve points with the first pass bought and nothing claimed. The claim uses up ten points,
    // so 2 remain, and both claim counters return to 0 for the second cycle.
    store("0*1*12*4*1*6*0*0*0*1*1*1*1*1*0*0*0");
    const int coins = CoinBalance::count();
    const int tickets = B::getTickets();
    const int wild = GameItemStore::getCount(GameItem(0));
    auto* pass = LayerOpenBoxQuestPass::create();
    scene()->addChild(pass, 10, getTableString(LayerOpenBoxQuestPass::kNameEntry));
    stepFrames(2);
    tapNode(pass->button(3));
    stepFrames(1);
    EXPECT_EQ(B::getBoxProgress(), 2);
    EXPECT_EQ(B::getVipClaimed(), 0);
    EXPECT_EQ(B::getNormalClaimed(), 0);
    EXPECT_EQ(B::getPassState(), 2);
    stepSeconds(3.0); // the received-items popup flies and leaves
    // Both tracks of all ten tiers.
    EXPECT_EQ(CoinBalance::count(), coins + 2 * 5000 + 2 * 1000);
    EXPECT_EQ(B::getTickets(), tickets + 2 * 5 + 2 * 2);
    EXPECT_EQ(GameItemStore::getCount(GameItem(0)), wild + 1);
    EXPECT_EQ(pass->shownState(), 2);
    EXPECT_EQ(pass->vipCount(0)->text(), "X10"); // doubled from the second cycle
    EXPECT_EQ(pass->vipCount(2)->text(), "10,000");

    // A late report of product 83 leaves the second cycle.
    LayerStoreCoins::changeItemBought(B::kPassProduct, true);
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(B::getPassState(), 2);
    EXPECT_NE(popup(LayerOpenBoxQuestPassComplete::kName), nullptr);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("item_bought83", 0), 0);

    // The second pass, bought: VIP tier 3 pays twice its coins.
    LayerStoreCoins::changeItemBought(B::kSecondPassProduct, true);
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(B::getPassState(), 3);
    scene()->removeChildByName(LayerOpenBoxQuestPassComplete::kName);
    stepFrames(1);
    // Three points, two VIP tiers and three normal tiers claimed: VIP tier 3 is the only reward
    // open, so the tap can pay nothing else. Its 5000 coins count twice in this cycle.
    store("0*1*3*4*3*6*2*3*0*1*1*1*1*1*0*0*0");
    const int before = CoinBalance::count();
    // The list was replaced underneath the open popup, which has to read it again before the tap.
    pass->updateView();
    tapNode(pass->button(3));
    stepFrames(1);
    EXPECT_EQ(CoinBalance::count(), before + 10000);
    EXPECT_EQ(B::getVipClaimed(), 3);
}

TEST_F(OpenBoxTest, NormalClaimsAndTheBuyPopupOfAnUnboughtPass)
{
    store("0*1*3*4*0*6*0*0*0*1*1*1*1*1*0*0*0");
    auto* pass = LayerOpenBoxQuestPass::create();
    scene()->addChild(pass, 10, getTableString(LayerOpenBoxQuestPass::kNameEntry));
    stepFrames(2);
    const int tickets = B::getTickets();
    tapNode(pass->button(2));
    stepFrames(1);
    // The claim takes every reached tier at once and records the point count, 3, as claimed.
    EXPECT_EQ(B::getNormalClaimed(), 3);
    EXPECT_EQ(B::getTickets(), tickets + 2);
    EXPECT_FALSE(pass->button(2)->isEnabled());
    stepSeconds(3.0);

    // The same button that claims VIP tiers on a bought pass opens the offer here.
    tapNode(pass->button(3));
    stepFrames(1);
    auto* buy = dynamic_cast<LayerOpenBoxQuestPassBuy*>(popup(LayerOpenBoxQuestPassBuy::kNameEntry));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->priceText()->text(), "$2.99");
    clearSent();
    // The price label sits inside the button, so its parent is the node to tap.
    tapNode(buy->priceText()->parent());
    EXPECT_EQ(sentMessages(), std::vector<int>{B::kPassMessage});
    // Not bought after all: the player closes the offer and is back on the pass.
    touchTap(buy->seekByName(getTableString(50)));
    stepSeconds(1.0);
    EXPECT_EQ(popup(LayerOpenBoxQuestPassBuy::kNameEntry), nullptr);

    // Points past ten store the point count as claimed.
    store("0*1*14*4*0*6*0*0*0*1*1*1*1*1*0*0*0");
    pass->updateView();
    touchTap(pass->button(2));
    stepFrames(1);
    EXPECT_EQ(B::getNormalClaimed(), 14);
}

// --- the sale ------------------------------------------------------------------------------------

TEST_F(OpenBoxTest, TheSaleIsOwedUntilItsClaimAndPaidOnceEachTime)
{
    // The second round shows that a finished claim leaves nothing behind that would block or
    // double the next purchase of the same product.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        const int coins = CoinBalance::count();
        const int tickets = B::getTickets();
        const int one = GameItemStore::getCount(GameItem(1));
        const int two = GameItemStore::getCount(GameItem(2));
        LayerStoreCoins::changeItemBought(B::kSaleProduct, true);
        SceneBase::dispatchBoughtItems(scene());
        auto* bought = scene()->childAs<LayerOpenBoxSaleComplete>(LayerOpenBoxSaleComplete::kName);
        ASSERT_NE(bought, nullptr);
        // The popup carries the unpaid pack; the claim is what turns it into coins, tickets and
        // items.
        EXPECT_TRUE(bought->holdsPack());
        EXPECT_EQ(CoinBalance::count(), coins); // not paid before the claim
        tapNode(bought->claimButton());
        EXPECT_EQ(CoinBalance::count(), coins + 24000);
        EXPECT_EQ(B::getTickets(), tickets + 32);
        EXPECT_EQ(GameItemStore::getCount(GameItem(1)), one + 4);
        EXPECT_EQ(GameItemStore::getCount(GameItem(2)), two + 4);
        stepSeconds(1.5);
        EXPECT_EQ(scene()->childByName(LayerOpenBoxSaleComplete::kName), nullptr);
        // The debt has to be gone once the claim paid, or the pack could be paid again later.
        EXPECT_TRUE(OwedPurchases::owed(B::kSaleProduct).empty());
    }

    // A popup removed before its claim pays once as it goes; the next poll pays nothing more.
    const int coins = CoinBalance::count();
    // This time nobody taps the claim. Removing the popup has to settle the debt, since no other
    // popup holds the pack.
    LayerStoreCoins::changeItemBought(B::kSaleProduct, true);
    SceneBase::dispatchBoughtItems(scene());
    scene()->removeChildByName(LayerOpenBoxSaleComplete::kName);
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), coins + 24000);
    SceneBase::dispatchBoughtItems(scene());
    EXPECT_EQ(CoinBalance::count(), coins + 24000);
}

TEST_F(OpenBoxTest, TheIconShowsTheBoxesTheTicketsOpenAndOpensTheLayerOnce)
{
    // Five tickets at stage 1 pay for boxes at 1 and 2 and fall one short of the third, so the
    // badge reads 2.
    store("5*1*0*0*0*6*0*0*0*1*1*0*0*0*0*0*0");
    NodeOpenBoxIcon* icon = NodeOpenBoxIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "2");
    store("0*1*0*0*0*6*0*0*0*1*1*0*0*0*0*0*0");
    // The icon shows the new list only after updateView; with no ticket for a box costing 1 the
    // badge disappears.
    icon->updateView();
    EXPECT_FALSE(icon->badge()->isVisible());
    EventScheduler::setEventEndTime(EActivitiesType::OpenBox, getGameTime() - 1);
    icon->updateView();
    EXPECT_FALSE(icon->isVisible());
}

} // namespace
