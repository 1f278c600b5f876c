// The panda bingo event: its stored list, dealing and drawing on the seeded random seam, the line
// tests, a draw's one store write, stage ends (also one that the app was killed in), the board's
// hold-to-auto-draw, the shops and the ladder through the purchase poll, and the map's icon.

#include "src/minigames/LayerPandaBingoEvent.h"

#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/minigames/LayerBingoGrandPrize.h"
#include "src/minigames/LayerBingoMain.h"
#include "src/minigames/LayerBingoRestart.h"
#include "src/minigames/LayerBingoSaleLadder.h"
#include "src/minigames/LayerBingoTicketShop.h"
#include "src/minigames/LayerBingoWinRow.h"
#include "src/core/CountdownText.h"
#include "src/minigames/LayerPandaBingoShopComplete.h"
#include "src/minigames/NodeBingoBall.h"
#include "src/minigames/NodeBingoIcon.h"
#include "src/minigames/NodeBingoTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "platform/NativeHandlers.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

/// The board's draw button, found by its layout name.
eng::ui::Button* drawButton(eng::Node* board)
{
    // Gives null when the layout has no such node or when the node is not a button. The board
    // itself must not be null, so the tests assert it before they call this.
    return dynamic_cast<eng::ui::Button*>(board->seekByName("draw"));
}

using Bingo = LayerPandaBingoEvent;
using Board = LayerBingoMain;
using Ladder = LayerBingoSaleLadder;
using Shop = LayerBingoTicketShop;

// The event's loaded list, the board's completed flag and the collected-ticket count are statics
// that outlast a scene. Without the reset a test that ends a stage would leave the flag true for
// the next one.
class PandaBingoTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        EventScheduler::unloadEventConfigs();
        Bingo::unloadConfig();
        Board::s_isComplete = false;
        NodeBingoTicket::count = 0;
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        Bingo::unloadConfig();
        LevelLoopTest::TearDown();
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // The end is set relative to the current game time, so it has to be called again after a large
    // clock jump if the event is to stay open.
    static void runEvent(int secondsLeft)
    {
        EventScheduler::setEventEndTime(EActivitiesType::PandaBingo, getGameTime() + secondsLeft);
    }
    /// A fresh run at `stage` with `tickets`, read back from the store as after a restart.
    static void startAt(int stage, int tickets)
    {
        // The reset comes first so that the other slots hold what a new run has; it leaves the
        // guide step as it was. The text goes straight to the store and the loaded copy is
        // dropped, which lets a test store a stage that the event would clamp, such as 13.
        Bingo::reset();
        std::vector<int> values(Bingo::kConfigCount, 0);
        for (int i = 0; i < Bingo::kConfigCount; ++i)
            values[size_t(i)] = Bingo::config(i);
        values[Bingo::kStageSlot] = stage;
        values[Bingo::kTicketsSlot] = tickets;
        store().setString("panda_bingo_config", StarList::format(values));
        Bingo::unloadConfig();
    }
    /// Marks every cell of a card.
    static void lineWholeCard(int card)
    {
        // The centre is skipped because it counts as marked by itself. The other 24 marks complete
        // all the patterns at once.
        for (int cell = 0; cell < Bingo::kCells; ++cell)
            if (cell != Bingo::kCentreCell)
                Bingo::setMarked(card, cell, 1);
    }
    // The purchase tests need a real base scene on the stage, since its poll pays what the
    // installed handlers report. The two frames let it start before layers are added.
    SceneBase* runBaseScene()
    {
        installJavaReportHandlers();
        SceneBase* scene = SceneBase::createScene();
        eng::Stage::instance().replaceScene(scene);
        stepFrames(2);
        return scene;
    }
    // The report sets the product's bought flag and the scene's poll pays it, so time is run until
    // the poll has come round. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void buy(int n)
    {
        ASSERT_TRUE(platform::notifyItemBought(n));
        stepSeconds(1.05);
    }
    // ASSERT cannot be used in a function that returns a value, so a failed create is reported
    // with EXPECT and handed back as null. The name matters: later lookups find the layer by it.
    template <class T> static T* open(eng::Node* scene, const std::string& name)
    {
        T* layer = T::create();
        EXPECT_NE(layer, nullptr);
        if (layer)
            scene->addChild(layer, 0, name);
        return layer;
    }
    static Bingo* openEvent(eng::Node* scene) { return open<Bingo>(scene, getTableString(Bingo::kNameEntry)); }
    static Board* openBoard(eng::Node* scene) { return open<Board>(scene, getTableString(Board::kNameEntry)); }
    // Uses the name that openBoard gave, so null means that the board has closed and left the
    // scene.
    static Board* boardOf(eng::Node* scene) { return scene->childAs<Board>(getTableString(Board::kNameEntry)); }
    static int items(GameItem item) { return GameItemStore::getCount(item); }
};

// --- model and rules --------------------------------------------------------------------------

TEST_F(PandaBingoTest, ADealtCardHoldsTwentyFourNumbersFiveFromFourGroupsAndIsRestoredAsStored)
{
    for (uint32_t seed : {1u, 7u, 99u, 2024u, 31337u})
    {
        SCOPED_TRACE(seed);
        // Stage 9 is played with two cards, so both are dealt and both have to come back.
        startAt(9, 10);
        eng::random::seed(seed);
        const Board::Card card = Board::dealCard(0);
        const Board::Card second = Board::dealCard(1);
        EXPECT_EQ(card[Bingo::kCentreCell], 0);
        std::set<int> distinct;
        std::array<int, 5> groups{};
        for (int cell = 0; cell < Bingo::kCells; ++cell)
        {
            if (cell == Bingo::kCentreCell)
                continue;
            const int n = card[size_t(cell)];
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 75);
            distinct.insert(n);
            // The numbers 1 to 75 fall into five groups of 15: 15 gives 14 / 15 = 0 and 16 gives
            // 15 / 15 = 1.
            ++groups[size_t((n - 1) / 15)];
        }
        EXPECT_EQ(distinct.size(), 24u);
        // The free centre takes one number from one group. The counts are sorted because the test
        // does not fix which group that is.
        std::sort(groups.begin(), groups.end());
        EXPECT_EQ(groups, (std::array<int, 5>{4, 5, 5, 5, 5}));
        EXPECT_NE(card, second);

        // After a restart the same cards come back and dealing draws nothing new.
        Bingo::unloadConfig();
        // The random source now stands elsewhere than at the first deal, so equal cards have to
        // come from the store.
        eng::random::seed(seed + 1);
        EXPECT_EQ(Board::dealCard(0), card);
        EXPECT_EQ(Board::dealCard(1), second);
    }
}

TEST_F(PandaBingoTest, SeventyFiveDrawsCallEveryNumberOnceAndAFurtherDrawTakesNoTicket)
{
    // 75 draws at 10 tickets cost 750, so the numbers run out long before the tickets do.
    startAt(1, 2000);
    Board::rebuildPool();
    std::set<int> called;
    for (int i = 0; i < 75; ++i)
    {
        const Board::Draw draw = Board::commitDraw();
        // A number of 0 marks a refused draw, so it has to be ruled out before the number is
        // counted as called.
        ASSERT_GE(draw.number, 1) << i;
        // insert reports false for a number that is already in the set, which would be a ball
        // called twice.
        EXPECT_TRUE(called.insert(draw.number).second) << draw.number;
    }
    EXPECT_EQ(Bingo::getTickets(), 2000 - 750);
    EXPECT_TRUE(Board::s_remainingNumbers.empty());

    // The stored balls rebuild the same empty pool, and the 76th draw is refused unpaid.
    Bingo::unloadConfig();
    // The pool is the full 75 less the balls in the store, so nothing is left in it now. Both ways
    // of drawing then give 0 and leave the tickets alone.
    Board::rebuildPool();
    EXPECT_EQ(Board::s_numbersCalled, 75);
    EXPECT_EQ(Board::commitDraw().number, 0);
    EXPECT_EQ(Board::drawBall(), 0);
    EXPECT_EQ(Bingo::getTickets(), 2000 - 750);
    // No card was dealt in this test, so its cells must still read 0. A ball written beyond the
    // ball slots would turn up here as a card number.
    for (int cell = 0; cell < Bingo::kCells; ++cell)
        EXPECT_EQ(Bingo::getCardNumber(0, cell), 0) << "no ball written past slot 81";
}

TEST_F(PandaBingoTest, ADrawIsPaidRecordedAndMarkedInTheStoreBeforeItIsShown)
{
    // 300 tickets pay for 30 draws, which also bounds the loop below should no ball hit the card.
    startAt(1, 300);
    eng::random::seed(3);
    Board::dealCard(0);
    Board::rebuildPool();
    // Draw until a ball hits the card, as a kill right after the draw would leave it.
    Board::Draw draw;
    int draws = 0;
    // cells gives the hit cell for each card, negative for a miss. A fresh Draw starts as a miss,
    // which lets the loop begin.
    while (draw.cells[0] < 0 && Bingo::getTickets() >= 10)
    {
        draw = Board::commitDraw();
        ++draws;
    }
    ASSERT_GE(draw.cells[0], 0);
    // With the loaded list dropped, the checks below see just what commitDraw wrote to the store.
    // Balls are counted from 0, so after four draws the last one is ball 3.
    Bingo::unloadConfig();
    EXPECT_EQ(Bingo::getTickets(), 300 - 10 * draws);
    EXPECT_EQ(Bingo::getCalledBall(draws - 1), draw.number);
    EXPECT_EQ(Bingo::calledBallCount(), draws);
    EXPECT_TRUE(Bingo::isMarked(0, draw.cells[0]));
    EXPECT_EQ(Bingo::getCardNumber(0, draw.cells[0]), draw.number);
}

TEST_F(PandaBingoTest, EachLinePatternNeedsExactlyItsCellsAndTheCentreIsFree)
{
    // The marked cells, and the cells lit as a complete pattern (none: no line).
    struct Case
    {
        const char* what;
        std::vector<int> marked, lit;
    };
    // Cells run row by row, cell = row * 5 + column, so 12 is the centre and 16 is row 3, column
    // 1. Patterns through the centre need four marks, the other rows and columns five, and the
    // corners four. The last case completes row 4 and the corners, which share cells 20 and 24,
    // and both are lit.
    const Case cases[] = {
        {"row 2 without its centre", {10, 11, 13, 14}, {10, 11, 12, 13, 14}},
        {"row 2 short of one", {10, 11, 13}, {}},
        {"column 2", {2, 7, 17, 22}, {2, 7, 12, 17, 22}},
        {"row 0", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {"column 4", {4, 9, 14, 19, 24}, {4, 9, 14, 19, 24}},
        {"rising diagonal", {4, 8, 16, 20}, {4, 8, 12, 16, 20}},
        {"falling diagonal", {0, 6, 18, 24}, {0, 6, 12, 18, 24}},
        {"the corners", {0, 4, 20, 24}, {0, 4, 20, 24}},
        {"three corners", {0, 4, 20}, {}},
        {"scattered", {1, 7, 13, 19, 20}, {}},
        {"row 4 and the corners", {0, 4, 20, 21, 22, 23, 24}, {0, 4, 20, 21, 22, 23, 24}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The reset clears the marks of the case before, which could otherwise complete a line
        // together with the new ones.
        Bingo::reset();
        for (int cell : c.marked)
            Bingo::setMarked(0, cell, 1);
        // Starts at zero so that a card without a line is seen to light nothing.
        Board::Cells lit{};
        EXPECT_EQ(Board::hasLine(0, &lit), !c.lit.empty());
        for (int cell = 0; cell < Bingo::kCells; ++cell)
        {
            const bool expected = std::find(c.lit.begin(), c.lit.end(), cell) != c.lit.end();
            EXPECT_EQ(lit[size_t(cell)] != 0, expected) << cell;
        }
    }
}

TEST_F(PandaBingoTest, OnATwoCardStageALinedCardFreezesAndTheStageEndsOnlyWithBoth)
{
    // Marking a number directly is not a draw, so this test gets by with 0 tickets.
    startAt(10, 0);
    eng::random::seed(11);
    const Board::Card a = Board::dealCard(0);
    const Board::Card b = Board::dealCard(1);
    // Card 0's row 0 through the marks of its numbers.
    for (int cell = 0; cell < 5; ++cell)
        Board::markNumber(a[size_t(cell)]);
    EXPECT_TRUE(Board::hasLine(0));
    // Card 0 has its line, but the stage needs one on both cards, so the stored complete flag has
    // to stay 0 as well.
    EXPECT_FALSE(Board::isStageComplete());
    EXPECT_EQ(Bingo::config(Bingo::kCompleteSlot), 0);

    // A lined card takes no more marks.
    const std::array<int, 2> frozen = Board::markNumber(a[5]);
    // The result holds the marked cell for each card, -1 for none. The number a[5] is on card 0,
    // so the -1 comes from the freeze and not from a number that the card lacks.
    EXPECT_EQ(frozen[0], -1);
    EXPECT_FALSE(Bingo::isMarked(0, 5));

    // Card 1's row 4 ends the stage.
    for (int cell = 20; cell < 25; ++cell)
        Board::markNumber(b[size_t(cell)]);
    EXPECT_TRUE(Board::hasLine(1));
    EXPECT_TRUE(Board::isStageComplete());
    EXPECT_EQ(Bingo::config(Bingo::kCompleteSlot), 1);
}

TEST_F(PandaBingoTest, DamagedStoredListsReadAsQuietDefaults)
{
    // A one-field list is ignored whole.
    store().setString("panda_bingo_config", "55");
    Bingo::unloadConfig();
    // The slots are sampled across the whole list, from the first to 181. The single 55 must not
    // land in one of them.
    for (int i : {0, 1, 4, 5, 81, 181})
        EXPECT_EQ(Bingo::config(i), 0) << i;
    // The stage slot holds 0 and is raised to 1, the lowest stage. Without tickets there is no
    // play to offer.
    EXPECT_EQ(Bingo::getStage(), 1);
    EXPECT_FALSE(Bingo::canPlay());

    // reset keeps the guide step and starts with 10 tickets at stage 1.
    Bingo::setGuideStep(3);
    Bingo::setSaleStep(4);
    Bingo::reset();
    EXPECT_EQ(Bingo::getGuideStep(), 3);
    EXPECT_EQ(Bingo::getTickets(), 10);
    EXPECT_EQ(Bingo::getStage(), 1);
    EXPECT_EQ(Bingo::getSaleStep(), 0);
    // A draw costs 10 tickets, so the 10 that reset gives are exactly one play.
    EXPECT_EQ((Bingo::getPlayProgress().plays), 1);

    // Stages outside 1..12 open the layers clamped.
    SceneBase* scene = runBaseScene();
    // The stored stage, the stage it is read as, and the number of cards that stage is played
    // with.
    for (const auto& [stored, read, cards] : {std::tuple{0, 1, 1}, std::tuple{13, 12, 2}, std::tuple{-4, 1, 1}})
    {
        SCOPED_TRACE(stored);
        startAt(stored, 10);
        EXPECT_EQ(Bingo::getStage(), read);
        Bingo* event = openEvent(scene);
        Board* board = openBoard(scene);
        stepFrames(2);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->cardCount(), cards);
        // stageLook gives 1 for the current stage. The later tests also show 0 for a stage already
        // won and 2 for one still ahead.
        EXPECT_EQ(event->stageLook(read), 1);
        // Both layers are taken out because the next pass opens new ones under the same names.
        scene->removeChild(board);
        scene->removeChild(event);
    }
    EXPECT_TRUE(logContains("stored stage 13 read as 12"));
}

// Images are numbered from 0 and stages from 1, so image 11 belongs to stage 12 and image 12 does
// not exist. A further stage moves the path by 294: stage 2 is at 238 - 294 = -56. Stage 1 would
// come to 238 and is held at 0. Stage 12 would come to -2996 and is held at -2286 plus the 200 by
// which 1480 exceeds 1280, which is -2086.
TEST_F(PandaBingoTest, StageTitlesAndPathOffsets)
{
    EXPECT_EQ(Bingo::getStageImage(0, true), "shape/black/design/panda_bingo_zimu_01.png");
    EXPECT_EQ(Bingo::getStageImage(11, false), "shape/black/design/panda_bingo_zimuan_12.png");
    EXPECT_EQ(Bingo::getStageImage(12, true), "");
    EXPECT_EQ(Bingo::getStageImage(-1, true), "");
    EXPECT_EQ(Bingo::scrollOffsetOf(1, 1280), 0);
    EXPECT_EQ(Bingo::scrollOffsetOf(2, 1280), 238 - 294);
    EXPECT_EQ(Bingo::scrollOffsetOf(9, 1280), 238 - 294 * 8);
    EXPECT_EQ(Bingo::scrollOffsetOf(12, 1480), 1480 - 1280 - 2286);
}

// --- stage ends -------------------------------------------------------------------------------

TEST_F(PandaBingoTest, ABoardOpenedWithItsStageLinedPaysThatStageOnceAndMovesOn)
{
    SceneBase* scene = runBaseScene();
    // With false the app stopped before the payment began, so opening the board has to pay. With
    // true the payment had begun, so the stage is moved on without a second one.
    for (const bool rewardStarted : {false, true})
    {
        SCOPED_TRACE(rewardStarted);
        startAt(3, 40);
        eng::random::seed(5);
        Board::dealCard(0);
        lineWholeCard(0);
        store().setInt(Bingo::kRewardStartedKey, rewardStarted ? 1 : 0);
        // From here on the layers have just the store to go by, as after a restart.
        Bingo::unloadConfig();
        const int coins = CoinBalance::count();
        const int booster3 = items(GameItem::StartBooster3);

        // The event layer is opened before the board, so it is there to take over when the board
        // closes and to move its path on.
        Bingo* event = openEvent(scene);
        stepFrames(2);
        Board* board = openBoard(scene);
        ASSERT_NE(board, nullptr);
        // The board finds the line in the stored marks as it opens; no ball is drawn.
        EXPECT_TRUE(board->isComplete());
        stepSeconds(8);
        EXPECT_EQ(boardOf(scene), nullptr);
        EXPECT_EQ(Bingo::getStage(), 4);
        // Ending a stage costs and pays no tickets, so the 40 stay in both passes.
        EXPECT_EQ(Bingo::getTickets(), 40);
        // Stage 3 pays 5000 coins and one StartBooster3, or nothing when the payment had already
        // begun.
        EXPECT_EQ(CoinBalance::count(), coins + (rewardStarted ? 0 : 5000));
        EXPECT_EQ(items(GameItem::StartBooster3), booster3 + (rewardStarted ? 0 : 1));
        // The mark must be cleared with the stage, or the next stage's reward would be taken for
        // paid.
        EXPECT_FALSE(Bingo::isRewardStarted());
        // The old card has to go too. The next board restores what is stored, so it would open
        // with the old line and be complete at once.
        EXPECT_EQ(Bingo::getCardNumber(0, 0), 0);
        EXPECT_EQ(event->stageLook(3), 0);
        EXPECT_EQ(event->stageLook(4), 1);

        // The next board deals a fresh card and plays on.
        board = openBoard(scene);
        stepSeconds(1);
        ASSERT_NE(board, nullptr);
        EXPECT_FALSE(board->isComplete());
        // Opening the next board must not pay stage 3 again.
        EXPECT_EQ(CoinBalance::count(), coins + (rewardStarted ? 0 : 5000));
        scene->removeChild(board);
        scene->removeChild(event);
    }
}

TEST_F(PandaBingoTest, AfterStageTwelveTheGrandPrizeIsPaidOnceAndThePathStartsAgain)
{
    SceneBase* scene = runBaseScene();
    startAt(12, 10);
    eng::random::seed(9);
    Board::dealCard(0);
    Board::dealCard(1);
    // Stage 12 has two cards, and it ends once both hold a line.
    lineWholeCard(0);
    lineWholeCard(1);
    const int coins = CoinBalance::count();
    const int wild = items(GameItem::WildCard), five = items(GameItem::AddFiveCards);
    Bingo* event = openEvent(scene);
    stepFrames(2);
    openBoard(scene);
    stepSeconds(6);
    EXPECT_EQ(Bingo::getStage(), 1);
    // The stage's own 20000 and the prize's 77777 are both in before the prize layer is touched.
    // The items follow the same split, 1 from the stage and 5 from the prize.
    EXPECT_EQ(CoinBalance::count(), coins + 20000 + 77777);
    EXPECT_EQ(items(GameItem::WildCard), wild + 1 + 5);
    EXPECT_EQ(items(GameItem::AddFiveCards), five + 1 + 5);
    auto* prize = scene->childAs<LayerBingoGrandPrize>(LayerBingoGrandPrize::kName);
    ASSERT_NE(prize, nullptr);
    int prizes = 0;
    // Counted by type, because the lookup by name would not notice a second prize layer.
    for (eng::Node* child : scene->children())
        prizes += dynamic_cast<LayerBingoGrandPrize*>(child) != nullptr;
    EXPECT_EQ(prizes, 1);

    // Its button only shows the prize, then the restart popup hands back to the event layer.
    touchTap(prize->button());
    stepSeconds(1.5);
    EXPECT_EQ(scene->childByName(LayerBingoGrandPrize::kName), nullptr);
    auto* restart = scene->childAs<LayerBingoRestart>(LayerBingoRestart::kName);
    ASSERT_NE(restart, nullptr);
    touchTap(restart->button());
    stepSeconds(0.5);
    EXPECT_EQ(scene->childByName(LayerBingoRestart::kName), nullptr);
    EXPECT_EQ(event->stageLook(1), 1);
    // The path has started over, so stage 12 lies ahead again and shows 2 in place of 0.
    EXPECT_EQ(event->stageLook(12), 2);
    // The same sum as before the two taps, so neither popup paid anything.
    EXPECT_EQ(CoinBalance::count(), coins + 20000 + 77777);
}

// --- the board --------------------------------------------------------------------------------

TEST_F(PandaBingoTest, ALongPressTurnsAutoDrawOnWhichDrawsUntilTheTicketsRunOutAndTheShopOpens)
{
    SceneBase* scene = runBaseScene();
    // 30 tickets are three draws. Three balls cannot end the stage, since the shortest patterns
    // need four marks, so running out of tickets is what stops the board.
    startAt(1, 30);
    eng::random::seed(21);
    openEvent(scene);
    Board* board = openBoard(scene);
    stepFrames(2);
    ASSERT_NE(board, nullptr);
    eng::ui::Button* draw = drawButton(board);
    touchDown(draw);
    stepSeconds(1.5);
    EXPECT_TRUE(board->isAutoDraw());
    touchUp();
    // The hold has switched auto-draw on, and the release that ends this same press must not
    // switch it off again.
    EXPECT_TRUE(board->isAutoDraw());
    // The first draw is paid already, 30 - 10, although the board is still busy showing its ball.
    EXPECT_EQ(Bingo::getTickets(), 20);
    EXPECT_TRUE(board->isBusy());

    stepSeconds(30);
    EXPECT_EQ(Bingo::getTickets(), 0);
    EXPECT_EQ(Bingo::calledBallCount(), 3);
    EXPECT_EQ(board->balls().size(), 3u);
    EXPECT_FALSE(board->isAutoDraw());
    EXPECT_NE(scene->childByName(getTableString(Shop::kNameEntry)), nullptr);

    // Reopened, the board shows the same balls newest first.
    const int newest = Bingo::getCalledBall(2);
    scene->removeChild(board);
    // The reopened board has to build its balls from the store. They are stored oldest first and
    // shown newest first, so stored ball 2 becomes the board's ball 0.
    Bingo::unloadConfig();
    board = openBoard(scene);
    stepFrames(1);
    ASSERT_EQ(board->balls().size(), 3u);
    EXPECT_EQ(board->balls()[0]->number(), newest);
}

TEST_F(PandaBingoTest, AShortTapDrawsOneBallAndATapWithAutoDrawOnTurnsItOff)
{
    SceneBase* scene = runBaseScene();
    startAt(1, 100);
    eng::random::seed(4);
    Board* board = openBoard(scene);
    stepFrames(2);
    ASSERT_NE(board, nullptr);
    touchDown(drawButton(board));
    // Released after two frames the press is a tap; the presses that switch auto-draw on are held
    // for 1.5 s.
    stepFrames(2);
    touchUp();
    EXPECT_FALSE(board->isAutoDraw());
    ASSERT_TRUE(board->isBusy());
    tapNode(drawButton(board)); // a tap while the ball rolls draws nothing
    stepSeconds(8);
    EXPECT_EQ(Bingo::getTickets(), 90);
    EXPECT_EQ(Bingo::calledBallCount(), 1);
    EXPECT_FALSE(board->isBusy());

    touchDown(drawButton(board));
    stepSeconds(1.5);
    touchUp();
    EXPECT_TRUE(board->isAutoDraw());
    // The ball from the hold is still rolling when the next tap comes, so that tap meets a busy
    // board and must switch auto-draw off all the same.
    stepSeconds(0.5);
    touchTap(drawButton(board));
    EXPECT_FALSE(board->isAutoDraw());
    stepSeconds(10);
    // One ball from the tap and one from the hold. Switching off lets the rolling ball finish, and
    // the tap that does it draws none of its own.
    EXPECT_EQ(Bingo::calledBallCount(), 2);
}

TEST_F(PandaBingoTest, AutoDrawPlaysATwoCardStageToItsEndAndPaysItOnce)
{
    SceneBase* scene = runBaseScene();
    // A stage calls at most 75 balls, which cost 750 tickets, so the shop stays out of this test.
    startAt(9, 100000);
    eng::random::seed(17);
    const int coins = CoinBalance::count();
    const int booster1 = items(GameItem::StartBooster1);
    Bingo* event = openEvent(scene);
    Board* board = openBoard(scene);
    stepFrames(2);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->cardCount(), 2);
    touchDown(drawButton(board));
    stepSeconds(1.5);
    touchUp();

    // Play on until the board closes by itself; it stays open while only one card holds a line.
    bool oneLinedWhileOpen = false;
    int balls = 0;
    // 2400 steps of 0.25 s make 600 s. The bound turns a board that does not close into a failed
    // check and not an endless loop.
    for (int i = 0; i < 2400 && boardOf(scene) != nullptr; ++i)
    {
        const bool a = Board::hasLine(0), b = Board::hasLine(1);
        // True while exactly one of the two cards holds a line, the state in which the board has
        // to stay open.
        oneLinedWhileOpen |= a != b;
        // The end of the stage clears the called balls, so the highest count seen is kept for the
        // ticket sum below.
        balls = std::max(balls, Bingo::calledBallCount());
        stepSeconds(0.25);
    }
    ASSERT_EQ(boardOf(scene), nullptr) << "the stage did not end in 600 s";
    EXPECT_TRUE(oneLinedWhileOpen);
    EXPECT_EQ(Bingo::getStage(), 10);
    EXPECT_EQ(Bingo::getTickets(), 100000 - 10 * balls);
    // Stage 9's reward is 4000 coins and two StartBooster1, added once.
    EXPECT_EQ(CoinBalance::count(), coins + 4000);
    EXPECT_EQ(items(GameItem::StartBooster1), booster1 + 2);
    EXPECT_EQ(Bingo::calledBallCount(), 0);
    EXPECT_TRUE(Board::s_isComplete);
    // The event layer gets 3 s to finish its move from stage 9 to stage 10 before its looks are
    // read.
    stepSeconds(3);
    EXPECT_FALSE(event->isBusy());
    EXPECT_EQ(event->stageLook(9), 0);
    EXPECT_EQ(event->stageLook(10), 1);
}

// --- shops and ladder -------------------------------------------------------------------------

TEST_F(PandaBingoTest, TheDailyPackWaitsExactly86400SecondsOfGameTime)
{
    SceneBase* scene = runBaseScene();
    // The time is a double; an int stored by an older build reads the same.
    for (const bool storedAsInt : {false, true})
    {
        SCOPED_TRACE(storedAsInt ? "int" : "double");
        // The key is set as if the first pack had just been taken, so its wait ends when game time
        // reaches this value plus 86400.
        const int bought = getGameTime();
        if (storedAsInt)
            store().setInt(Shop::kEndTimeKey, bought);
        else
            store().setDouble(Shop::kEndTimeKey, bought);
        // One second short of the wait. The first pack is still closed while the second can be
        // bought, so the wait holds for the first pack alone.
        eng::Clock::advance(86399);
        Shop* shop = open<Shop>(scene, getTableString(Shop::kNameEntry));
        ASSERT_NE(shop, nullptr);
        EXPECT_FALSE(shop->packButton(0)->isEnabled());
        EXPECT_TRUE(shop->waitingNode()->isVisible());
        EXPECT_TRUE(shop->packButton(1)->isEnabled());

        // No frame is run after the clock moves, so the shop is asked by hand to look at the time
        // again.
        eng::Clock::advance(1);
        shop->refreshFreeButton();
        EXPECT_TRUE(shop->packButton(0)->isEnabled());
        EXPECT_FALSE(shop->waitingNode()->isVisible());
        // Ending the wait writes a cleared time back as a double, also in the pass that began with
        // an int.
        EXPECT_EQ(store().typeOf(Shop::kEndTimeKey), eng::KeyValueStore::Type::Double);
        // The default of -1 would show a missing key, so 0.0 means that the cleared time is really
        // stored.
        EXPECT_EQ(store().getDouble(Shop::kEndTimeKey, -1), 0.0);

        clearSent();
        for (int tag = 1; tag <= 3; ++tag)
            tapNode(shop->packButton(tag - 1));
        // The codes are the products 78, 79 and 80 plus 50, sent in the order of the taps.
        EXPECT_EQ(sentMessages(), (std::vector<int>{128, 129, 130}));
        shop->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(PandaBingoTest, TicketPacksArePaidByThePollAndTheirPopupOnlyShowsThem)
{
    SceneBase* scene = runBaseScene();
    Bingo::reset();
    Shop* shop = open<Shop>(scene, getTableString(Shop::kNameEntry));
    stepFrames(1);
    struct Case
    {
        int product, tickets, coins;
        GameItem item;
        int items;
    };
    // A row follows one item per product. Product 78 pays no items, so its WildCard count of 0
    // checks that none comes along. Product 80 also pays 6 Undo, which is checked apart from the
    // table.
    const Case cases[] = {
        {78, 60, 0, GameItem::WildCard, 0},
        {79, 100, 15000, GameItem::AddFiveCards, 2},
        {80, 240, 60000, GameItem::WildCard, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.product);
        const int tickets = Bingo::getTickets(), coins = CoinBalance::count(), before = items(c.item);
        const int undo = items(GameItem::Undo);
        buy(c.product);
        EXPECT_EQ(Bingo::getTickets(), tickets + c.tickets);
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        EXPECT_EQ(items(c.item), before + c.items);
        EXPECT_EQ(items(GameItem::Undo), undo + (c.product == 80 ? 6 : 0));
        // The poll puts the bought flag back to 0, so its next round does not pay the product
        // again. The default of -1 tells a cleared flag from a missing one.
        EXPECT_EQ(store().getInt(LayerStoreCoins::itemBoughtKey(c.product), -1), 0);
        auto* done = scene->childAs<LayerPandaBingoShopComplete>("LayerPandaBingoShopComplete");
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->pack(), c.product - 78);
        if (c.product == 78)
        {
            // Paying the first pack starts its wait. Time is stepped for the poll as well, hence
            // the leeway of 2 s.
            EXPECT_NEAR(store().getDouble(Shop::kEndTimeKey, 0), getGameTime(), 2);
            EXPECT_FALSE(shop->packButton(0)->isEnabled());
        }
        touchTap(done->collectButton());
        stepSeconds(4);
        EXPECT_EQ(scene->childByName("LayerPandaBingoShopComplete"), nullptr);
        // The poll has paid it all before the popup's button is tapped, so the sums after
        // collecting have to equal those before.
        EXPECT_EQ(Bingo::getTickets(), tickets + c.tickets);
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        EXPECT_EQ(items(c.item), before + c.items);
    }
}

TEST_F(PandaBingoTest, TheBoughtLadderStepIsPaidByThePollOpenOrNot)
{
    SceneBase* scene = runBaseScene();
    Bingo::reset();
    // Closed ladder with two steps claimed: the poll pays and moves it on.
    Bingo::setSaleStep(2);
    // The sale step counts the claimed steps, so 2 makes index 2 the one that is due. That is the
    // bought step, product 81, worth 50000 coins.
    int coins = CoinBalance::count();
    buy(81);
    EXPECT_EQ(CoinBalance::count(), coins + 50000);
    EXPECT_EQ(Bingo::getSaleStep(), 3);

    // Open ladder: the tap sends the code, the close stays live while it is pending, and the
    // purchase's arrival plays the claim without paying again.
    Bingo::setSaleStep(2);
    Ladder* ladder = open<Ladder>(scene, getTableString(Ladder::kNameEntry));
    stepFrames(1);
    ASSERT_NE(ladder, nullptr);
    // Just the step that is due can be pressed, so a later one cannot be claimed ahead of its
    // turn.
    EXPECT_TRUE(ladder->stepButton(2)->isEnabled());
    EXPECT_FALSE(ladder->stepButton(3)->isEnabled());
    clearSent();
    touchTap(ladder->stepButton(2));
    // Product 81 plus 50, the same rule as for the ticket packs.
    EXPECT_EQ(sentMessages(), std::vector<int>{131});
    EXPECT_TRUE(ladder->isBusy());
    EXPECT_TRUE(ladder->isPurchasePending());
    coins = CoinBalance::count();
    buy(81);
    // The coins are in as soon as the poll has run, while the ladder may still be playing the
    // claim. The check after 2 s makes sure that the end of the claim adds no second 50000.
    EXPECT_EQ(CoinBalance::count(), coins + 50000);
    EXPECT_EQ(Bingo::getSaleStep(), 3);
    EXPECT_FALSE(ladder->isPurchasePending());
    stepSeconds(2);
    EXPECT_FALSE(ladder->isBusy());
    EXPECT_EQ(CoinBalance::count(), coins + 50000);
    EXPECT_TRUE(ladder->stepButton(3)->isEnabled());

    // A purchase that never arrives: close still works.
    Bingo::setSaleStep(2);
    // The step was changed behind the open ladder, so its buttons have to be brought up to date
    // before the tap.
    ladder->refreshSteps();
    touchTap(ladder->stepButton(2));
    ASSERT_TRUE(ladder->isBusy());
    touchTap(ladder->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(scene->childByName(getTableString(Ladder::kNameEntry)), nullptr);
    // Closing leaves the step unclaimed, so step 2 is still the one on sale the next time.
    EXPECT_EQ(Bingo::getSaleStep(), 2);

    // Arriving at any other step it is still paid, and the ladder stays.
    Bingo::setSaleStep(4);
    coins = CoinBalance::count();
    buy(81);
    EXPECT_EQ(CoinBalance::count(), coins + 50000);
    // The purchase is honoured, but the step stays at 4. Setting it to 3, as for a purchase in
    // turn, would open a step again that was already claimed.
    EXPECT_EQ(Bingo::getSaleStep(), 4);
}

TEST_F(PandaBingoTest, FreeLadderStepsClaimOnceAndTheFifthStartsTheLadderAgain)
{
    SceneBase* scene = runBaseScene();
    Bingo::reset();
    Ladder* ladder = open<Ladder>(scene, getTableString(Ladder::kNameEntry));
    stepFrames(1);
    ASSERT_NE(ladder, nullptr);
    const int tickets = Bingo::getTickets();
    // Two quick presses claim once.
    for (int i = 0; i < 2; ++i)
    {
        // The first tap stores the claim at once and keeps the ladder busy. The second falls into
        // that time and does nothing, so the tickets rise by 20 and not by 40.
        touchTap(ladder->stepButton(0));
    }
    EXPECT_EQ(Bingo::getTickets(), tickets + 20);
    EXPECT_EQ(Bingo::getSaleStep(), 1);
    stepSeconds(2);
    EXPECT_FALSE(ladder->isBusy());

    // Jumps straight to the fifth step, index 4, without claiming the ones between.
    Bingo::setSaleStep(4);
    ladder->refreshSteps();
    std::array<int, 4> boosters{};
    const GameItem kinds[4] = {GameItem::StartBooster1, GameItem::StartBooster2, GameItem::StartBooster3,
                               GameItem::StartBooster4};
    for (int k = 0; k < 4; ++k)
        boosters[size_t(k)] = items(kinds[k]);
    touchTap(ladder->stepButton(4));
    // The step goes back to 0 on the tap itself, before the claim has been played, so an app
    // stopped at that moment cannot claim the fifth step twice.
    EXPECT_EQ(Bingo::getSaleStep(), 0);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(items(kinds[k]), boosters[size_t(k)] + 2) << k;
    stepSeconds(3);
    EXPECT_FALSE(ladder->isBusy());
    // Once the claim has been played the buttons follow the stored step: the first is open and the
    // fifth is closed again.
    EXPECT_TRUE(ladder->stepButton(0)->isEnabled());
    EXPECT_FALSE(ladder->stepButton(4)->isEnabled());
}

// --- map, level-won row -----------------------------------------------------------------------

TEST_F(PandaBingoTest, TheMapShowsTheIconStepOnceAndTheIconOpensTheEvent)
{
    // The reset gives 10 tickets, one draw, which is why the badge below reads 1.
    Bingo::reset();
    runEvent(20000);
    SceneMain* map = runMap(5, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    stepSeconds(1);
    // The stored guide step is the next one to show, so it already reads 1 while the icon step,
    // number 0, is on the screen. The same lead of one holds for the steps below.
    EXPECT_EQ(Bingo::getGuideStep(), 1);
    ASSERT_NE(TutorialGuideLayer::instance, nullptr);
    EXPECT_TRUE(TutorialGuideLayer::instance->isVisible());

    NodeBingoIcon* icon = nullptr;
    // The map's icons come as plain nodes, so the bingo icon is picked out by its type.
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeBingoIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->label()->text(), formatTime(Bingo::getSecondsLeft()));
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "1");
    // The player taps the icon the guide points at; its catcher passes the tap on to the icon.
    touchTap(icon->childByName("Button"));
    stepFrames(1);
    EXPECT_NE(map->childByName(getTableString(Bingo::kNameEntry)), nullptr);

    // The event layer's step 1 comes 0.8 s in; its catcher's tag 22 asks the layer for step 2, on
    // the board button; the board shows step 3, whose tag 23 asks the board for step 4.
    TutorialGuideLayer* overlay = TutorialGuideLayer::instance;
    // Checks the catcher's tag before tapping, which ties a tap to the guide step it is meant for.
    // A failed ASSERT leaves just this lambda, so the test goes on to the checks after the call.
    const auto tapGuide = [&](int tag)
    {
        ASSERT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->tapCatcher()->tag(), tag);
        touchTap(overlay->tapCatcher());
    };
    // At 0.5 s the delay of 0.8 s is still running and the step stays at 1. At 1 s the step has
    // been shown and the count is 2.
    stepSeconds(0.5);
    EXPECT_EQ(Bingo::getGuideStep(), 1);
    stepSeconds(0.5);
    EXPECT_EQ(Bingo::getGuideStep(), 2);
    tapGuide(22);
    EXPECT_EQ(Bingo::getGuideStep(), 3);
    tapGuide(8); // passed on to the board button
    stepFrames(2);
    Board* board = boardOf(map);
    ASSERT_NE(board, nullptr);
    // Opening the board has shown step 3 and stored 4, with no tap needed in between.
    EXPECT_EQ(Bingo::getGuideStep(), 4);
    tapGuide(23);
    EXPECT_EQ(Bingo::getGuideStep(), 5);
    map->removeChild(board);

    // A second map visit does not show the step again.
    resetLoopStatics();
    map = runMap(5, EnterLevelFromType::Launch);
    stepSeconds(1);
    // The new map reads 5 from the store, finds the icon step long past and leaves the count
    // alone.
    EXPECT_EQ(Bingo::getGuideStep(), 5);
}

TEST_F(PandaBingoTest, TheLevelWonRowBanksTheLevelsTicketsOnceAndRunsItsBar)
{
    Bingo::reset(); // 10 tickets
    runEvent(20000);
    // What the level collected. Creating the row adds it to the stored tickets and sets it to 0,
    // so the second row below cannot bank it again.
    NodeBingoTicket::count = 7;
    auto* row = LayerBingoWinRow::create();
    ASSERT_NE(row, nullptr);
    scene()->addChild(row);
    EXPECT_EQ(row->ticketsBefore(), 10);
    EXPECT_EQ(row->ticketsAfter(), 17);
    EXPECT_EQ(Bingo::getTickets(), 17);
    EXPECT_EQ(NodeBingoTicket::count, 0);
    // 10 and 17 tickets both hold one whole draw, so the bar runs from 0 to 7 of 10 without
    // passing full.
    EXPECT_FALSE(row->wraps());
    stepSeconds(2.5);
    EXPECT_FLOAT_EQ(row->bar()->percent(), 70.0f);
    EXPECT_EQ(row->progressText()->text(), "7/10");
    // The mark goes by whole draws and not by the bar: 17 tickets pay one draw although the bar
    // stands at 70 %.
    EXPECT_TRUE(row->readyMark()->isVisible());

    // Crossing a draw wraps the bar through full.
    NodeBingoTicket::count = 5;
    auto* second = LayerBingoWinRow::create();
    scene()->addChild(second);
    // 17 + 5 = 22 goes from one whole draw to two, so the bar fills, starts over and stops at 2 of
    // 10.
    EXPECT_TRUE(second->wraps());
    stepSeconds(2.5);
    EXPECT_FLOAT_EQ(second->bar()->percent(), 20.0f);
    EXPECT_EQ(second->progressText()->text(), "2/10");
}

// --- the countdown widget ---------------------------------------------------------------------

class CountdownTextTest : public testing_support::GameTest
{
protected:
    /// A host layer with a countdown placeholder, and the widget laid onto it.
    CountdownText* build(eng::Node*& host)
    {
        // The host is handed back through the reference because the widget is the return value.
        // The placeholder must be in the host before setNodes, which puts the widget into the host
        // itself, so the tests do not add it.
        host = eng::Node::create();
        scene()->addChild(host);
        eng::Node* placeholder = eng::ui::LayoutLoader::load(CountdownText::kLayoutFile);
        host->addChild(placeholder, 0, getTableString(CountdownText::kNameEntry));
        CountdownText* widget = CountdownText::create();
        widget->setNodes(placeholder, host, CountdownText::kLayoutFile);
        return widget;
    }
};

TEST_F(CountdownTextTest, TheWidgetJoinsItsHostByEntry265AndItsHandsTurnAtTheirRates)
{
    eng::Node* host = nullptr;
    CountdownText* widget = build(host);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), host);
    EXPECT_EQ(widget->name(), getTableString(CountdownText::kNameEntry));
    ASSERT_NE(widget->fastHand(), nullptr);
    ASSERT_NE(widget->slowHand(), nullptr);
    ASSERT_NE(widget->label(), nullptr);
    EXPECT_EQ(widget->fastHand()->name(), getTableString(CountdownText::kFastHandEntry));
    EXPECT_EQ(widget->label()->parent()->name(), getTableString(CountdownText::kClockEntry));
    stepSeconds(5);
    // The fast hand turns 72 degrees a second and the slow one 18, so 5 s give 360 and 90, and 15
    // s give 270 for the slow hand. The fast hand's full turn reads as 360 and not as 0. The
    // tolerances are worth 2 / 72 s and 1 / 18 s, room for the last frame.
    EXPECT_NEAR(widget->fastHand()->rotation(), 360.0f, 2.0f);
    EXPECT_NEAR(widget->slowHand()->rotation(), 90.0f, 1.0f);
    stepSeconds(10);
    EXPECT_NEAR(widget->slowHand()->rotation(), 270.0f, 1.0f);
}

TEST_F(CountdownTextTest, TwoWidgetsShowTheirOwnSecondsAndMinusOneStaysShown)
{
    eng::Node* hostA = nullptr;
    eng::Node* hostB = nullptr;
    CountdownText* a = build(hostA);
    CountdownText* b = build(hostB);
    // The two values differ, so a label shared between the widgets would fail one of the checks
    // below.
    a->setSeconds(3725);
    b->setSeconds(-1);
    // Compared through formatTime, so the test does not depend on how the time is written.
    EXPECT_EQ(a->label()->text(), formatTime(3725));
    EXPECT_EQ(b->label()->text(), formatTime(-1));
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->label()->isVisible());
    // Nothing moves the text between pushes.
    stepSeconds(3);
    EXPECT_EQ(a->label()->text(), formatTime(3725));
    // A new value reaches the widget it was set on, and the other one keeps its -1.
    a->setSeconds(3724);
    EXPECT_EQ(a->label()->text(), formatTime(3724));
    EXPECT_EQ(b->label()->text(), formatTime(-1));
}

TEST_F(CountdownTextTest, AMissingTextOrLayoutIsLoggedAndSkipped)
{
    eng::Node* host = eng::Node::create();
    scene()->addChild(host);
    // The clock group's "Text" is no text widget: the hands still turn, the time is left out.
    eng::Node* placeholder = eng::ui::LayoutLoader::load(CountdownText::kLayoutFile);
    host->addChild(placeholder);
    eng::Node* clock = eng::ui::child<eng::Node>(placeholder, getTableString(CountdownText::kClockEntry));
    clock->addChild(eng::Node::create(), 0, "Text");
    CountdownText* widget = CountdownText::create();
    widget->setNodes(placeholder, host, CountdownText::kLayoutFile);
    // There is no label to write to, so the call has to pass without one. The log line shows that
    // the gap was noticed when the nodes were set.
    widget->setSeconds(60);
    EXPECT_EQ(widget->label(), nullptr);
    EXPECT_NE(widget->fastHand(), nullptr);
    EXPECT_TRUE(logContains("countdown: no text in the clock group"));

    CountdownText* orphan = CountdownText::create();
    // A null placeholder ends the setup early. The widget stays without a label, and setSeconds
    // must still be harmless on it.
    orphan->setNodes(nullptr, host, CountdownText::kLayoutFile);
    orphan->setSeconds(60);
    EXPECT_EQ(orphan->label(), nullptr);
    EXPECT_TRUE(logContains("countdown: no layout node"));
    stepSeconds(1);
    // The orphan was given the same host, and its failed setup must not stop the first widget's
    // hands.
    EXPECT_GT(widget->fastHand()->rotation(), 0.0f);
}

} // namespace
