// The panda maze on the headless stage: the layer opened as the map icon opens it, the panda's
// hops through real taps, the floor-cleared popup's two ways out, the level-won strip and the
// map icon's badge, all over the real store.

#include "src/boardgames/LayerPandaMazeBlockCardAni.h"
#include "src/boardgames/LayerPandaMazeGoods.h"
#include "src/boardgames/LayerPandaMazeNotice.h"
#include "src/boardgames/LayerPandaMazeRevive.h"
#include "src/boardgames/LayerPandaMazeTicketWin.h"
#include "src/boardgames/NodePandaMazeIcon.h"
#include "src/boardgames/NodePandaMazeTicket.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using Maze = PandaMazeLayer;

// Drives the maze layer with real taps and stepped time, then checks the stored state through
// Maze's static functions and the layer's own board and nodes. A test first writes the run it
// wants into that static state and then calls open(), because the layer decides from it whether to
// show the lobby or the board. The state outlives the layer, so it can still be compared after the
// layer is removed. It would also outlive the test, so the loaded configs are dropped both before
// and after each one.
class PandaMazeLayerTest : public testing_support::GameTest
{
protected:
    // The loaded lists are dropped before reset(), so no earlier run shines through. reset()
    // leaves 30 tickets, ten lives, floor 0 and layout 1, the numbers the tests count from; it
    // keeps the guide step, so step 10 is set separately. The end time lies inside the 777600 s in
    // which the maze counts down.
    void SetUp() override
    {
        GameTest::SetUp();
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, getGameTime() + 500000);
        Maze::reset();
        Maze::setGuideStep(10);
        // The ticket win adds this static count to the stored tickets, so a leftover would shift
        // the totals.
        NodePandaMazeTicket::count = 0;
    }
    void TearDown() override
    {
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        NodePandaMazeTicket::count = 0;
        GameTest::TearDown();
    }
    static std::string mazeName() { return getTableString(Maze::kNameEntry); }
    /// A started run on layout 1 with the panda and the exit where the test wants them.
    static void resumeRun(MazeCell panda, MazeCell exit, int lives)
    {
        Maze::setRunStarted(1);
        Maze::setPandaCell(panda.row, panda.column);
        Maze::setExitCell(exit.row, exit.column);
        // addLives() takes a difference, not a total: with ten lives after reset(), asking for 1
        // adds 1 - 10 = -9.
        Maze::addLives(lives - Maze::getLives());
    }
    Maze* open()
    {
        Maze* maze = Maze::create();
        EXPECT_NE(maze, nullptr);
        scene()->addChild(maze, 0, mazeName());
        stepSeconds(0.5);
        return maze;
    }
    Maze* openMaze() const { return scene()->childAs<Maze>(mazeName()); }
    void hop(Maze* maze, int row, int column)
    {
        // The layer's own touch handling decides about the hop, so a refused one just leaves the
        // panda in place; callers check the board themselves.
        tapAt(maze->cellWorld(row, column));
        stepSeconds(0.35); // the 0.31 s hop lands
    }
    static std::string pandaAnimation(Maze* maze) { return maze->panda() ? maze->panda()->currentAnimation() : ""; }
    eng::Node* revive() const { return scene()->childByName(getTableString(LayerPandaMazeRevive::kNameEntry)); }
};

// The hop from (6, 1) to (5, 1) uses up the single life on landing. A smaller row is higher on the
// board, hence up_die and DieUp. The death shows with the landing, while the popup is still
// missing then and present one second later.
TEST_F(PandaMazeLayerTest, TheLastLifeOnAFloorCellDiesAtOnceAndTheReviveFollowsASecondLater)
{
    resumeRun({6, 1}, {0, 8}, 1);
    Maze* maze = open();
    ASSERT_TRUE(maze->isOnBoard()); // a run in progress shows the board at once
    ASSERT_EQ(maze->board().panda(), (MazeCell{6, 1}));

    hop(maze, 5, 1);
    EXPECT_EQ(maze->board().panda(), (MazeCell{5, 1}));
    EXPECT_EQ(Maze::getLives(), 0);
    EXPECT_EQ(Maze::getTickets(), 30); // a resumed run is paid already
    EXPECT_EQ(pandaAnimation(maze), "up_die");
    EXPECT_EQ(Maze::getPandaPose(), int(NPCMoveType::DieUp));
    EXPECT_EQ(revive(), nullptr);
    stepSeconds(1.0);
    EXPECT_NE(revive(), nullptr);

    // Without lives the board takes no hop.
    tapAt(maze->cellWorld(6, 1));
    stepSeconds(0.4);
    EXPECT_EQ(maze->board().panda(), (MazeCell{5, 1}));

    // Giving up ends the run and sends the maze to its lobby.
    static_cast<LayerPandaMazeRevive*>(revive())->giveUp();
    stepFrames(2);
    EXPECT_FALSE(Maze::isRunStarted());
    EXPECT_EQ(Maze::index(), 2);
}

// Times count from the landing at 0.31 s. After the 0.35 s and 1.5 s steps about 1.55 s have
// passed, short of 5/3 s, so the panda is not dying yet; 0.3 s more makes about 1.85 s and it is.
// The last 1.1 s cover the second between death and popup.
TEST_F(PandaMazeLayerTest, ACoinBlockPaysFirstAndTheDeathFollowsFiveThirdsOfASecondLater)
{
    resumeRun({6, 1}, {0, 8}, 1);
    Maze::setCellState(5, 2, 2); // a coin block uncovered by an earlier landing
    Maze* maze = open();
    tapAt(maze->cellWorld(5, 2));
    stepFrames(2);
    EXPECT_EQ(pandaAnimation(maze), "right_walk"); // up and to the right walks right
    stepSeconds(0.35);

    // The reward is in the run's first slot as soon as the panda lands.
    const int item = Maze::getSlotItem(0);
    EXPECT_TRUE(item == int(GameItem::Coins) || item == 2) << item;
    EXPECT_GT(Maze::getSlotCount(0), 0);
    EXPECT_EQ(Maze::getCellState(5, 2), 3);
    stepSeconds(1.5);
    EXPECT_NE(pandaAnimation(maze), "right_die");
    stepSeconds(0.3);
    EXPECT_EQ(pandaAnimation(maze), "right_die");
    stepSeconds(1.1);
    EXPECT_NE(revive(), nullptr);
}

// Starting from the lobby takes the tickets from 100 to 70, and they stay there when the layer is
// built anew, while the two hops take the lives from 10 to 9 to 8.
TEST_F(PandaMazeLayerTest, AReopenedRunChargesNothingAndKeepsThePandaAndTheExit)
{
    Maze::addTickets(70);
    Maze* maze = open();
    ASSERT_FALSE(maze->isOnBoard());
    // The lobby covers the board: a tap there is no free hop.
    tapAt(maze->cellWorld(6, 1));
    stepSeconds(0.4);
    EXPECT_FALSE(Maze::isRunStarted());

    touchTap(maze->button(7));
    stepSeconds(0.5);
    ASSERT_TRUE(maze->isOnBoard());
    const MazeCell start = maze->board().panda();
    const MazeCell exit = maze->board().exit();
    // Ends as the last listed neighbour that is on the grid and no wall, so left wins over right,
    // up and down. onGrid() is asked first so that kind() gets no cell outside the board.
    MazeCell next;
    for (MazeCell c : {MazeCell{start.row + 1, start.column}, MazeCell{start.row - 1, start.column},
                       MazeCell{start.row, start.column + 1}, MazeCell{start.row, start.column - 1}})
        if (PandaMazeBoard::onGrid(c.row, c.column) && !PandaMazeBoard::isWall(maze->board().kind(c.row, c.column)))
            next = c;
    ASSERT_TRUE(next.isSet());
    hop(maze, next.row, next.column);
    EXPECT_EQ(Maze::getTickets(), 70);
    EXPECT_EQ(Maze::getLives(), 9);

    maze->removeFromParent();
    stepFrames(2);
    Maze::unloadConfigs(); // as a new launch reads it
    maze = open();
    EXPECT_TRUE(maze->isOnBoard());
    EXPECT_EQ(maze->board().panda(), next);
    EXPECT_EQ(maze->board().exit(), exit);
    hop(maze, start.row, start.column);
    EXPECT_EQ(Maze::getTickets(), 70);
    EXPECT_EQ(Maze::getLives(), 8);
}

// Two filled slots pick the row whose name ends in 2. One frame after the tap the payout and the
// new run are both stored: slots empty, floor 0, layout moved from 1 to 2. The later taps and the
// closing must leave the totals alone.
TEST_F(PandaMazeLayerTest, CashingOutPaysTheSlotsOnceAndStartsANewRun)
{
    resumeRun({6, 1}, {0, 8}, 4);
    Maze::setSlotItem(0, int(GameItem::Coins));
    Maze::addSlotCount(0, 1500);
    Maze::setSlotItem(1, int(GameItem::PandaMazeHarvest));
    Maze::addSlotCount(1, 20);
    Maze* maze = open();
    auto* notice = LayerPandaMazeNotice::create();
    scene()->addChild(notice, 0, getTableString(2089));
    stepFrames(2);
    ASSERT_NE(notice->shownRow(), nullptr);
    EXPECT_EQ(notice->shownRow()->name(), getTableString(102) + "2");

    const int coins = CoinBalance::count();
    tapNode(notice->cashOutButton());
    stepFrames(1);
    EXPECT_EQ(CoinBalance::count(), coins + 1500);
    EXPECT_EQ(Maze::getHarvestCount(), 20);
    EXPECT_EQ(Maze::getFloor(), 0);
    EXPECT_EQ(Maze::index(), 2);
    EXPECT_EQ(Maze::getSlotItem(0), -1);
    EXPECT_FALSE(Maze::isRunStarted());
    // Neither a second tap nor the continue button pays or goes on.
    tapNode(notice->cashOutButton());
    tapNode(notice->continueButton());
    stepSeconds(2.0);
    EXPECT_EQ(CoinBalance::count(), coins + 1500);
    EXPECT_EQ(Maze::getHarvestCount(), 20);
    EXPECT_EQ(scene()->childByName(getTableString(2089)), nullptr);
    EXPECT_FALSE(maze->isOnBoard()); // back in the lobby
}

// The maze is removed one frame after the tap, so neither the payment nor the run's reset may
// depend on it still being there.
TEST_F(PandaMazeLayerTest, ACashOutWhoseMazeWentAwayIsStillPaidOnce)
{
    resumeRun({6, 1}, {0, 8}, 4);
    Maze::setSlotItem(0, int(GameItem::Coins));
    Maze::addSlotCount(0, 1500);
    Maze* maze = open();
    auto* notice = LayerPandaMazeNotice::create();
    scene()->addChild(notice, 0, getTableString(2089));
    stepFrames(2);
    const int coins = CoinBalance::count();
    tapNode(notice->cashOutButton());
    stepFrames(1);
    maze->removeFromParent();
    stepSeconds(2.0);
    EXPECT_EQ(CoinBalance::count(), coins + 1500);
    EXPECT_FALSE(Maze::isRunStarted());
    // A reopened maze has nothing left to cash out.
    maze = open();
    EXPECT_EQ(Maze::getSlotItem(0), -1);
}

// Within 0.4 s of the tap the bonus is in the coin slot, 300 + 4000 = 4300, while the stored floor
// is still 1. The next floor follows 5/3 s later; the extra 0.2 s is slack.
TEST_F(PandaMazeLayerTest, GoingOnAddsTheFloorBonusToTheCoinSlotAndBuildsTheNextFloor)
{
    resumeRun({6, 1}, {0, 8}, 4);
    // This also refills the lives to ten, so the four set above are gone before the layer opens.
    Maze::nextFloorState(); // floor 1
    Maze::setSlotItem(0, int(GameItem::Coins));
    Maze::addSlotCount(0, 300);
    Maze* maze = open();
    auto* notice = LayerPandaMazeNotice::create();
    scene()->addChild(notice, 0, getTableString(2089));
    stepFrames(2);
    tapNode(notice->continueButton());
    stepSeconds(0.4);
    EXPECT_EQ(Maze::getSlotCount(0), 4300);
    EXPECT_EQ(Maze::getFloor(), 1);
    stepSeconds(5.0 / 3.0 + 0.2);
    EXPECT_EQ(Maze::getFloor(), 2);
    EXPECT_EQ(Maze::getLives(), 10);
    EXPECT_TRUE(Maze::isRunStarted());
    EXPECT_EQ(maze->board().panda().isSet(), true);
}

TEST_F(PandaMazeLayerTest, ACardBlockKeepsTheLayerStillUntilItsRewardIsHandedOver)
{
    resumeRun({5, 7}, {0, 8}, 5);
    Maze::setCellState(6, 7, 2); // the card block below
    Maze* maze = open();
    hop(maze, 6, 7);
    stepSeconds(0.4);
    ASSERT_NE(scene()->childByName(LayerPandaMazeBlockCardAni::kNodeName), nullptr);
    EXPECT_TRUE(maze->isBusy());
    touchTap(maze->button(8)); // back: ignored while busy
    stepFrames(2);
    EXPECT_EQ(openMaze(), maze);
    // Taken after the landing, so that the life spent on the hop does not blur the reward compared
    // below.
    const int livesBefore = Maze::getLives();
    stepSeconds(2.0);
    EXPECT_EQ(scene()->childByName(LayerPandaMazeBlockCardAni::kNodeName), nullptr);
    EXPECT_FALSE(maze->isBusy());
    // The drawn reward is kept in statics of the card's class, so it can be read although the node
    // is gone. A thriller adds lives; another item takes slot 0, since the run began with empty
    // slots.
    const GameItem item = toGameItem(LayerPandaMazeBlockCardAni::gameItem);
    if (item == GameItem::PandaMazeThriller)
        EXPECT_EQ(Maze::getLives(), livesBefore + LayerPandaMazeBlockCardAni::rewardCount);
    else
    {
        EXPECT_EQ(Maze::getSlotItem(0), int(item));
        EXPECT_EQ(Maze::getSlotCount(0), LayerPandaMazeBlockCardAni::rewardCount);
    }
}

// Six different items, 30 to 35, fill all six slots, so the new kind finds no free one and is
// added to the pumpkin energy at once. Slot items sit at entries 8 to 13 of the stored list, which
// is why entry 13 must still hold slot 5's 35.
TEST_F(PandaMazeLayerTest, ASeventhRewardKindGoesStraightToItsCounter)
{
    resumeRun({6, 1}, {0, 8}, 5);
    for (int i = 0; i < 6; ++i)
    {
        Maze::setSlotItem(i, 30 + i);
        Maze::addSlotCount(i, 1);
    }
    Maze* maze = open();
    const int energy = Maze::getPumpkinEnergy();
    maze->addRunReward(GameItem::PandaMazePumpkinEnergy, 1, {100, 100}, 0.5f);
    EXPECT_EQ(Maze::getPumpkinEnergy(), energy + 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Maze::getSlotItem(i), 30 + i);
    // Slot -1 would have written the exit's column (7) and slot 5's item (13).
    EXPECT_EQ(Maze::getExitCell(), (MazeCell{0, 8}));
    EXPECT_EQ(Maze::getConfig(13), 35);
}

// The three texts are a list of one field, one without numbers, and one with values out of range,
// such as layout 99 in the third field.
TEST_F(PandaMazeLayerTest, ADamagedListOpensTheLobbyWithoutHarm)
{
    for (const char* text : {"7", "a*b*c", "1*1*99*-5*44*300*9*9*77*-3"})
    {
        eng::KeyValueStore::shared().setString("panda_maze_config", text);
        // Without this the list already loaded would be used and the damaged text not read.
        Maze::unloadConfigs();
        SCOPED_TRACE(text);
        Maze* maze = open();
        // A list that reads as a run under way opens on its board, over the lobby.
        if (!maze->isOnBoard())
            touchTap(maze->button(7));
        stepSeconds(0.5);
        // Whether this tap makes a hop depends on the layout shown, so only the state afterwards
        // is checked, once 2.5 s have let its effects play out.
        tapAt(maze->cellWorld(3, 3));
        stepSeconds(2.5);
        // The board stands on a real layout, whatever the list said.
        EXPECT_TRUE(maze->board().panda().isSet()) << text;
        EXPECT_TRUE(maze->board().exit().isSet()) << text;
        EXPECT_FALSE(PandaMazeBoard::isWall(maze->board().kind(maze->board().exit().row, maze->board().exit().column)));
        EXPECT_GE(Maze::getTickets(), 0) << text;
        maze->removeFromParent();
        stepFrames(2);
    }
}

// The 10 tickets are banked as soon as the layer is on the scene, while its labels still show 0
// plays and 25/30. The bar then fills past 30, which makes one play, and ends at 25 + 10 - 30 = 5,
// or 16.67 percent. With a count of 0 there is nothing to fill, so the marker gets no action.
TEST_F(PandaMazeLayerTest, TheTicketWinBanksTheLevelsTicketsAndFillsThroughACompletedRun)
{
    Maze::addTickets(25 - Maze::getTickets());
    NodePandaMazeTicket::count = 10;
    auto* win = LayerPandaMazeTicketWin::create();
    scene()->addChild(win, 10, getTableString(LayerPandaMazeTicketWin::kNameEntry));
    EXPECT_EQ(Maze::getTickets(), 35);
    EXPECT_FALSE(win->badge()->isVisible());
    EXPECT_EQ(win->playsLabel()->text(), "0");
    EXPECT_EQ(win->progressLabel()->text(), "25/30");
    stepSeconds(3.0);
    EXPECT_NEAR(win->bar()->percent(), 100.0f * 5 / 30, 0.01);
    EXPECT_EQ(win->progressLabel()->text(), "5/30");
    EXPECT_EQ(win->playsLabel()->text(), "1");
    EXPECT_TRUE(win->badge()->isVisible());
    win->removeFromParent();

    NodePandaMazeTicket::count = 0;
    win = LayerPandaMazeTicketWin::create();
    scene()->addChild(win, 10);
    EXPECT_FLOAT_EQ(win->percentBefore(), win->percentAfter());
    EXPECT_EQ(win->marker()->runningActionCount(), 0u);
    EXPECT_EQ(Maze::getTickets(), 35);
}

// At 30 tickets a run, 29 pay none and hide the badge, 30 pay one, and 95 pay three with 5 left
// over. The mazes are counted by name over all children, because looking up a single child would
// miss a duplicate.
TEST_F(PandaMazeLayerTest, TheMapIconBadgeCountsRunsAndItsTapOpensTheMazeOnce)
{
    auto* icon = NodePandaMazeIcon::create();
    scene()->addChild(icon);
    struct Case
    {
        int tickets;
        bool shown;
        const char* text;
    };
    for (const Case& c : {Case{29, false, ""}, Case{30, true, "1"}, Case{95, true, "3"}})
    {
        Maze::addTickets(c.tickets - Maze::getTickets());
        stepSeconds(1.05);
        EXPECT_EQ(icon->badge()->isVisible(), c.shown) << c.tickets;
        if (c.shown)
        {
            EXPECT_EQ(icon->badgeText()->text(), c.text);
        }
    }
    tapNode(icon->button());
    stepFrames(2);
    tapNode(icon->button());
    stepFrames(2);
    int mazes = 0;
    for (const auto& child : scene()->children())
        mazes += child->name() == mazeName() ? 1 : 0;
    EXPECT_EQ(mazes, 1);
}

} // namespace
