// The panda maze's model over the real store: the resets, the clamps, the clock, the ticket
// arithmetic and the damaged lists it must read without harm.

#include "src/boardgames/PandaMazeLayer.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "tests/common/GameTest.h"

#include "engine/storage/KeyValueStore.h"

#include <string>
#include <vector>

namespace
{

using Maze = PandaMazeLayer;

// Checks the maze's static state alone, without opening the layer. That state is one list of
// numbers joined by '*' in the store, of which Maze keeps a loaded copy until unloadConfigs().
// storeList() replaces the stored text and stored() reads back what was saved. No reset() runs in
// SetUp(), so a test calls it itself or stores the list it needs.
class PandaMazeModelTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
    }
    void TearDown() override
    {
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // The text is written first and the loaded copy dropped after it, so the next getter has to
    // read the new list.
    static void storeList(const std::string& joined)
    {
        store().setString("panda_maze_config", joined);
        Maze::unloadConfigs();
    }
    static std::vector<int> stored() { return StarList::parse(store().getString("panda_maze_config"), 0).values; }
};

// The old list has 28 fields, each part of a run in progress: floor 2, a stash of 12, 900 in the
// first slot. After the reset it has 98, and of the old values checked here only field 21, the
// guide step 6, is left. In the head, fields 8 to 13 are the six slot items, where -1 means empty.
TEST_F(PandaMazeModelTest, ResetWritesTheNewEventListAndKeepsOnlyTheGuideStep)
{
    storeList("5*1*4*2*3*7*2*2*11*58*60*-1*-1*-1*900*3*7*0*0*0*1*6*0*9*2*12*40*5");
    Maze::reset();
    const std::vector<int> v = stored();
    // Has to stop the test on failure, as the lines below index into the list.
    ASSERT_EQ(v.size(), 98u);
    const std::vector<int> head = {30, 0, 1, 0, 0, 11, 0, 0, -1, -1, -1, -1, -1, -1, 0};
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 15), head);
    EXPECT_EQ(v[21], 6);  // the guide step stays
    EXPECT_EQ(v[22], 10); // ten lives
    for (int i : {23, 24, 25, 26, 27})
        EXPECT_EQ(v[size_t(i)], 0) << i;
    EXPECT_TRUE(store().getString("panda_maze_config").starts_with("30*0*1*0*0*11*0*0*-1*-1*-1*-1*-1*-1*0*"));
}

// Going to the next floor moves floor and layout on by one, refills the lives from 1 to 10 and
// clears the cell states, but keeps slots and run. Ending the run also empties the slots and
// returns to floor 0, while tickets, pumpkins, harvest, building and guide step stay.
TEST_F(PandaMazeModelTest, RunAndFloorResetsKeepWhatOutlivesARun)
{
    Maze::reset();
    Maze::addTickets(70);
    Maze::addPumpkinEnergy(4);
    Maze::addPumpkinStash(3);
    Maze::addHarvestCount(90);
    Maze::addBuildIndex(2);
    Maze::setGuideStep(10);
    Maze::setRunStarted(1);
    Maze::setSlotItem(0, 11);
    Maze::addSlotCount(0, 700);
    Maze::addLives(-9);
    Maze::setCellState(2, 3, 2);

    Maze::nextFloorState();
    EXPECT_EQ(Maze::getFloor(), 1);
    EXPECT_EQ(Maze::index(), 2);
    EXPECT_EQ(Maze::getLives(), 10);
    EXPECT_EQ(Maze::getCellState(2, 3), 0);
    EXPECT_EQ(Maze::getSlotCount(0), 700); // slots ride along to the next floor
    EXPECT_TRUE(Maze::isRunStarted());

    Maze::resetRun();
    EXPECT_FALSE(Maze::isRunStarted());
    EXPECT_EQ(Maze::getFloor(), 0);
    EXPECT_EQ(Maze::index(), 3);
    EXPECT_EQ(Maze::getSlotItem(0), -1);
    EXPECT_EQ(Maze::getSlotCount(0), 0);
    EXPECT_EQ(Maze::getPandaCell(), (MazeCell{0, 0}));
    EXPECT_EQ(Maze::getPandaPose(), int(NPCMoveType::IdleDown));
    EXPECT_EQ(Maze::getTickets(), 100);
    EXPECT_EQ(Maze::getPumpkinEnergy(), 4);
    EXPECT_EQ(Maze::getPumpkinStash(), 3);
    EXPECT_EQ(Maze::getHarvestCount(), 90);
    EXPECT_EQ(Maze::getBuildIndex(), 2);
    EXPECT_EQ(Maze::getGuideStep(), 10);

    // The layout number goes round the five stored layouts.
    for (int i = 0; i < 3; ++i)
        Maze::resetRun();
    // The layout was 3 before the loop, so three more resets give 4, 5 and then 1 again.
    EXPECT_EQ(Maze::index(), 1);
}

// Plays are counted by paying run after run, each at its own layout's cost. With 45 tickets at
// number 0 the first run costs 20 and leaves 25, too few for the next at 30, so the result is 1
// play and 25 of 30. A number past the last layout, such as 9, costs 30.
TEST_F(PandaMazeModelTest, CountersClampAndTicketArithmeticFollowTheTables)
{
    struct Case
    {
        int tickets, layout;
        Maze::TicketProgress expect;
        int cost;
    };
    const Case cases[] = {
        {95, 3, {3, 5, 30}, 30}, {29, 1, {0, 29, 30}, 30},
        {30, 1, {1, 0, 30}, 30}, {45, 0, {1, 25, 30}, 20}, // number 0 (before the first reset) costs 20
        {65, 9, {2, 5, 30}, 30},
    };
    for (const Case& c : cases)
    {
        std::vector<int> v(98, 0);
        v[0] = c.tickets;
        v[2] = c.layout;
        storeList(StarList::format(v));
        const Maze::TicketProgress p = Maze::getTicketProgress();
        EXPECT_EQ(p.plays, c.expect.plays) << c.tickets << " at " << c.layout;
        EXPECT_EQ(p.left, c.expect.left) << c.tickets << " at " << c.layout;
        EXPECT_EQ(p.cost, c.expect.cost) << c.tickets << " at " << c.layout;
        EXPECT_EQ(Maze::getRunCost(), c.cost) << c.layout;
    }

    storeList("");
    Maze::addPumpkinStash(7);
    // -1 is an order to empty the stash, not a subtraction, so 7 becomes 0 and not 6. Above, the
    // stash stops at 12: 7 + 8 gives 12. The build index takes -1 the same way.
    Maze::addPumpkinStash(-1);
    EXPECT_EQ(Maze::getPumpkinStash(), 0);
    Maze::addPumpkinStash(7);
    Maze::addPumpkinStash(8);
    EXPECT_EQ(Maze::getPumpkinStash(), 12);
    EXPECT_EQ(Maze::getConfig(27), 0); // the stash lives at 25, not at the build index
    Maze::addBuildIndex(5);
    Maze::addBuildIndex(-1);
    EXPECT_EQ(Maze::getBuildIndex(), 0);
    Maze::addTickets(-50);
    Maze::addLives(-3);
    EXPECT_EQ(Maze::getTickets(), 0);
    EXPECT_EQ(Maze::getLives(), 0);
    Maze::setPandaCell(-4, 3);
    EXPECT_EQ(Maze::getPandaCell(), (MazeCell{-1, 3}));

    // A cleared building has no next part: no cost, never ready.
    Maze::addBuildIndex(30);
    // More harvest than a part could need, so that a false result can only come from the missing
    // part.
    Maze::addHarvestCount(100000);
    EXPECT_EQ(Maze::getBuildCost(30), 0);
    EXPECT_FALSE(Maze::isBuildReady());
}

// Writing -2 clears the named cell alone, while -1 clears the whole board whichever cell is named:
// the second call on (3, 4) also wipes (1, 1).
TEST_F(PandaMazeModelTest, CellStatesClearOneOrAll)
{
    Maze::reset();
    Maze::setCellState(1, 1, 2);
    Maze::setCellState(3, 4, 3);
    Maze::setCellState(3, 4, -2);
    EXPECT_EQ(Maze::getCellState(3, 4), 0);
    EXPECT_EQ(Maze::getCellState(1, 1), 2);
    Maze::setCellState(3, 4, -1);
    EXPECT_EQ(Maze::getCellState(1, 1), 0);
    Maze::setCellState(9, 0, 2); // off the board: nothing written
    EXPECT_EQ(stored().size(), 98u);
}

// Nine days are 777600 s, and that value still counts; one second more, or none left, gives -1.
// endTime takes over the scheduled time even when the window is closed.
TEST_F(PandaMazeModelTest, TheClockShowsTheNineDayWindowOnly)
{
    const int now = getGameTime();
    struct Case
    {
        int end;
        int left;
    };
    const Case cases[] = {{now + 777600, 777600}, {now + 777601, -1}, {now + 1, 1}, {now, -1}, {0, -1}};
    for (const Case& c : cases)
    {
        EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, c.end);
        EXPECT_EQ(Maze::getSecondsLeft(), c.left) << c.end - now;
        EXPECT_EQ(Maze::endTime, c.end);
    }
}

// The pause must be longer than 900 s: a popup shown 900 s ago still blocks, one shown 901 s ago
// does not. With 100000 s left a payable run is needed as well, so 29 tickets are refused where 30
// pass. After the end no number of tickets helps.
TEST_F(PandaMazeModelTest, TheStartPopupWaitsFifteenMinutesAndAtTheEndWantsARun)
{
    const int now = getGameTime();
    Maze::reset();
    EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, now + 500000);
    EXPECT_TRUE(Maze::shouldShowPopup());
    setIntDefault("PandaMaze_run_showtime", now - 900);
    EXPECT_FALSE(Maze::shouldShowPopup());
    setIntDefault("PandaMaze_run_showtime", now - 901);
    EXPECT_TRUE(Maze::shouldShowPopup());

    EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, now + 100000);
    EXPECT_TRUE(Maze::shouldShowPopup()); // 30 tickets pay a run
    Maze::addTickets(-1);
    EXPECT_FALSE(Maze::shouldShowPopup());
    EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, now - 5);
    Maze::addTickets(100);
    EXPECT_FALSE(Maze::shouldShowPopup());
}

// Slot 0 reads as item 0 here, not as the -1 that reset() writes for an empty slot, and the run
// cost is 20 because the layout number reads as 0.
TEST_F(PandaMazeModelTest, DamagedListsReadAsZeros)
{
    for (const char* text : {"", "42", "x*y*z", "**"})
    {
        storeList(text);
        EXPECT_EQ(Maze::getTickets(), 0) << text;
        EXPECT_EQ(Maze::index(), 0) << text;
        EXPECT_EQ(Maze::getLives(), 0) << text;
        EXPECT_EQ(Maze::getRunCost(), 20) << text;
        EXPECT_EQ(Maze::getSlotItem(0), 0) << text;
    }
    // Extra stored fields stay and are saved again.
    std::vector<int> v(100, 1);
    storeList(StarList::format(v));
    Maze::addTickets(1);
    EXPECT_EQ(stored().size(), 100u);
}

} // namespace
