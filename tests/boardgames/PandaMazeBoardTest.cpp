// One floor's rules with scripted and seeded draws: the random blocks, the start and exit
// choices and what they save, the reveal order, and what a landing takes.

#include "src/boardgames/PandaMazeBoard.h"

#include "src/boardgames/LayerPandaMazeBlockCardAni.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"

#include <deque>
#include <map>
#include <vector>

namespace
{

using Maze = PandaMazeLayer;
using Board = PandaMazeBoard;

class PandaMazeBoardTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Maze::unloadConfigs();
        Maze::reset();
        Maze::setGuideStep(10);
    }
    void TearDown() override
    {
        Maze::unloadConfigs();
        GameTest::TearDown();
    }
    static Board::Random seeded(uint32_t seed)
    {
        eng::random::seed(seed);
        return [] { return eng::random::next(); };
    }
    struct In
    {
        int layout = 1;
        bool tutorial = false, opening = false, running = false;
        int floor = 0;
        MazeCell panda{}, exit{};
    };
    static Board::BuildInput input(const In& in)
    {
        Board::BuildInput b;
        b.layoutNumber = in.layout;
        b.tutorial = in.tutorial;
        b.opening = in.opening;
        b.runStarted = in.running;
        b.floor = in.floor;
        b.savedPanda = in.panda;
        b.savedExit = in.exit;
        return b;
    }
    /// Draws that return the given values in turn, then 0.
    static Board::Random scripted(std::vector<int> values)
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
};

TEST_F(PandaMazeBoardTest, RandomBlocksBecomeRewardsAndOneInSixteenALifeBlock)
{
    const Board::Random random = seeded(11);
    std::map<int, int> kinds;
    int blocks = 0;
    const Board::Layout layout = Board::layout(2);
    for (int build = 0; build < 400; ++build)
    {
        Board board;
        board.build(layout, input({.layout = 2}), random);
        for (int i = 0; i < Board::kCells; ++i)
            if (layout[size_t(i)] == Board::RandomBlock)
            {
                ++kinds[board.kind(i / 10, i % 10)];
                ++blocks;
            }
    }
    for (const auto& [kind, n] : kinds)
        EXPECT_TRUE(kind >= Board::CoinBlock && kind <= Board::PumpkinBlock) << kind;
    const double lifeShare = double(kinds[Board::LifeBlock]) / blocks;
    EXPECT_NEAR(lifeShare, 1.0 / 16.0, 0.015);
    EXPECT_NEAR(double(kinds[Board::CoinBlock]) / blocks, 5.0 / 16.0, 0.03);
}

TEST_F(PandaMazeBoardTest, StartAndExitFollowTheModeAndSaveOnlyWhereTheRulesSay)
{
    // Tutorial: row 6, column 1, written; while the layer opens the start stays plain floor.
    {
        Board board;
        const auto r =
            board.build(Board::layout(1), input({.layout = 1, .tutorial = true, .opening = true}), scripted({0, 0}));
        EXPECT_EQ(r.panda, (MazeCell{6, 1}));
        EXPECT_TRUE(r.pandaHidden);
        EXPECT_EQ(board.kind(6, 1), Board::Floor);
        EXPECT_EQ(Maze::getPandaCell(), (MazeCell{6, 1}));
    }
    // A resumed run takes its saved cells.
    {
        Board board;
        const auto r = board.build(
            Board::layout(1), input({.layout = 1, .opening = true, .running = true, .panda = {5, 1}, .exit = {3, 8}}),
            scripted({}));
        EXPECT_EQ(r.panda, (MazeCell{5, 1}));
        EXPECT_EQ(r.exit, (MazeCell{3, 8}));
        EXPECT_EQ(board.kind(5, 1), Board::Start);
        EXPECT_EQ(board.kind(3, 8), Board::Exit);
        EXPECT_EQ(board.kind(0, 8), Board::Floor); // the other exit candidates are floor
    }
    // A saved cell on a wall (layout 1's corner, as a run reset leaves 0, 0) is drawn again.
    {
        Board board;
        const auto r = board.build(
            Board::layout(1), input({.layout = 1, .opening = true, .running = true, .panda = {0, 0}, .exit = {0, 0}}),
            scripted({3, 4}));
        EXPECT_EQ(r.panda, (MazeCell{6, 1})); // start list entry 3
        EXPECT_EQ(r.exit, (MazeCell{5, 8}));  // exit list entry 4
    }
    // A new run's floor-0 board draws at random and saves nothing; floor 1 saves over -1, -1.
    Maze::setPandaCell(-1, -1);
    Maze::setExitCell(-1, -1);
    {
        Board board;
        board.build(Board::layout(1), input({.layout = 1, .running = true, .floor = 0}), scripted({1, 1}));
        EXPECT_EQ(Maze::getPandaCell(), (MazeCell{-1, -1}));
        board.build(Board::layout(1), input({.layout = 1, .running = true, .floor = 1}), scripted({1, 1}));
        EXPECT_EQ(Maze::getPandaCell(), (MazeCell{4, 0}));
        EXPECT_EQ(Maze::getExitCell(), (MazeCell{1, 8}));
    }
}

TEST_F(PandaMazeBoardTest, LayoutNumbersOutsideOneToFiveReadAsTheNearestLayout)
{
    EXPECT_EQ(Board::layout(0), Board::layout(1));
    EXPECT_EQ(Board::layout(7), Board::layout(5));
    EXPECT_NE(Board::layout(2), Board::layout(1));
    Board board;
    const auto r = board.build(Board::layout(0), input({.layout = 0}), scripted({}));
    EXPECT_TRUE(r.panda.isSet());
    EXPECT_TRUE(r.exit.isSet());
}

TEST_F(PandaMazeBoardTest, ALandingRevealsBelowAboveRightLeftAndRewardsPayOnce)
{
    // Layout 3 from a start at row 6, column 0 ... resumed at row 2, column 2 (floor).
    Board board;
    board.build(Board::layout(3),
                input({.layout = 3, .opening = true, .running = true, .panda = {2, 2}, .exit = {0, 8}}), scripted({}));
    // Around (2, 2): (3, 2) coin, (1, 2) coin, (2, 3) life, (2, 1) wall; the build uncovered them.
    EXPECT_EQ(board.state(3, 2), Board::Uncovered);
    // Land on (2, 3), a life block: its covered neighbours (3, 3) wall, (1, 3) wall, (2, 4) coin.
    board.setState(2, 3, Board::Waiting);
    board.revealAround(2, 3, false);
    const std::vector<MazeCell> expected = {{3, 3}, {1, 3}, {2, 4}};
    EXPECT_EQ(board.pending(), expected);
    EXPECT_EQ(board.land(2, 3), Board::Arrival::Life);
    EXPECT_EQ(Maze::getCellState(2, 3), Board::Taken);
    EXPECT_EQ(board.land(2, 3), Board::Arrival::Nothing);
    // Uncovering a coin block starts its idle loop and saves state 2.
    board.setState(2, 4, Board::Uncovered);
    EXPECT_EQ(board.activate(2, 4), Board::Activation::IdleLoop);
    EXPECT_EQ(Maze::getCellState(2, 4), Board::Waiting);
    // A reward still in state 1 pays nothing when landed on.
    EXPECT_EQ(board.land(3, 2), Board::Arrival::Nothing);
    // The exit pays in any state and keeps its taken state on the board only.
    EXPECT_EQ(board.land(0, 8), Board::Arrival::Exit);
    EXPECT_EQ(board.state(0, 8), Board::Taken);
    EXPECT_EQ(Maze::getCellState(0, 8), 0);
}

TEST_F(PandaMazeBoardTest, DrawsFollowTheirOdds)
{
    EXPECT_EQ(Board::drawCoinReward(scripted({7, 95})).count, 300);
    EXPECT_EQ(Board::drawCoinReward(scripted({7, 96})).item, toGameItem(2));
    EXPECT_EQ(Board::drawLives(scripted({9})), 5);

    const Board::Random random = seeded(5);
    std::map<int, int> items;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++items[toInt(LayerPandaMazeBlockCardAni::draw(random).item)];
    EXPECT_NEAR(items[11] / double(draws), 0.40, 0.01);
    EXPECT_NEAR(items[57] / double(draws), 0.48, 0.01);
    EXPECT_NEAR(items[2] / double(draws), 0.102, 0.005);
    EXPECT_NEAR(items[5] / double(draws), 0.0162, 0.003);
}

} // namespace
