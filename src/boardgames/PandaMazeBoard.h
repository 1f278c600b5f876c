#pragma once
// One floor of the panda maze: a 7 x 10 grid built from one of the stored layouts, with the kind
// and the state of every cell, the panda's start and the exit. The rules only: the board layer
// draws and times what these operations decide. Cell states are written through to the maze's
// stored list as they change (except where a rule keeps a change on the board only), so a
// reopened board shows what the player uncovered.

#include "src/core/GameItem.h"

#include "engine/base/Math.h"

#include <array>
#include <functional>
#include <vector>

/// The panda's move or pose, stored in the maze's list.
enum class NPCMoveType : int
{
    MoveLeft = 0,
    MoveRight = 1,
    MoveUp = 2,
    MoveDown = 3,
    DieLeft = 4,
    DieRight = 5,
    DieUp = 6,
    DieDown = 7,
    IdleLeft = 8,
    IdleRight = 9,
    IdleUp = 10,
    IdleDown = 11,
};

struct MazeCell
{
    int row = -1;
    int column = -1;

    /// Neither part is negative (the stored "none" is -1).
    bool isSet() const { return row >= 0 && column >= 0; }
    bool operator==(const MazeCell&) const = default;
};

class PandaMazeBoard
{
public:
    static constexpr int kRows = 7;
    static constexpr int kColumns = 10;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kLayouts = 5;

    enum Kind : int
    {
        Floor = 0,
        Wall1 = 1,
        Wall2 = 2,
        Wall3 = 3,
        CoinBlock = 4,
        LifeBlock = 5,
        CardBlock = 6,
        PumpkinBlock = 7,
        Start = 8,
        Exit = 9,
        RandomBlock = 10,
    };
    enum State : int
    {
        Covered = 0,
        Uncovered = 1,
        Waiting = 2, // an uncovered reward or exit playing its idle loop
        Taken = 3,
    };
    /// What uncovering a cell started.
    enum class Activation
    {
        None,
        IdleLoop, // coin, life and card blocks loop frames 0..60
        Quiet,    // a pumpkin block waits without animation
        ExitLoop, // the exit loops frames 10..130
    };
    /// What a landing took.
    enum class Arrival
    {
        Nothing, // floor, start, a taken block or one still in state 1
        Coin,
        Card,
        Life,
        Pumpkin,
        Exit,
    };

    /// rand()-like draws, 0..2^31 - 1.
    using Random = std::function<int()>;
    using Layout = std::array<int, kCells>;

    struct BuildInput
    {
        /// Stored layout number; clamped to 1..5 for the board.
        int layoutNumber = 1;
        bool tutorial = false;
        /// The board built while the layer opens (not a new run's or next floor's).
        bool opening = false;
        bool runStarted = false;
        int floor = 0;
        MazeCell savedPanda;
        MazeCell savedExit;
    };
    struct BuildResult
    {
        MazeCell panda;
        MazeCell exit;
        /// The tutorial start while the layer opens: the cell stays floor and no panda is drawn
        /// until the run's board is built.
        bool pandaHidden = false;
    };

    /// The cells of a stored layout (`PandaMazeLayer::s_blockData`) for a stored layout number,
    /// clamped to 1..5: 0 (before the first reset) would index before the table and a number
    /// above 5 selects an empty layout without start or exit (logged).
    static Layout layout(int layoutNumber);

    /// Rolls the random blocks, resolves start and exit, writes the chosen cells to the stored
    /// list where the rules save them, and uncovers the start and its neighbours. The states are
    /// read from the stored list.
    BuildResult build(const Layout& layout, const BuildInput& input, const Random& random);

    static bool onGrid(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
    static bool isWall(int kind) { return kind == Wall1 || kind == Wall2 || kind == Wall3; }
    /// A cell's centre in the board node's space.
    static eng::Vec2 cellCentre(int row, int column);

    /// Kind and state; a wall and 0 off the grid.
    int kind(int row, int column) const;
    int state(int row, int column) const;
    /// Sets a cell's state on the board and, when `save`, in the stored list.
    void setState(int row, int column, int state, bool save = true);
    MazeCell panda() const { return panda_; }
    MazeCell exit() const { return exit_; }
    void setPanda(MazeCell cell) { panda_ = cell; }

    /// With apply: every covered cell of (row, column) itself and its neighbours below, above,
    /// right and left becomes uncovered (saved). Without: the pending list becomes those covered
    /// cells, in the same order, and nothing changes.
    void revealAround(int row, int column, bool apply);
    const std::vector<MazeCell>& pending() const { return pending_; }
    void clearPending() { pending_.clear(); }
    /// The uncover rule for a cell just uncovered.
    Activation activate(int row, int column);
    /// The arrival rule's state changes for a landing on (row, column).
    Arrival land(int row, int column);

    /// A coin block's reward: coins 100..500 in 96 of 100 draws, else one booster item 2.
    static Item drawCoinReward(const Random& random);
    /// A life block's lives, 1..5.
    static int drawLives(const Random& random);

private:
    MazeCell pick(const std::vector<MazeCell>& candidates, const Random& random, const char* what) const;
    bool usableSaved(MazeCell cell) const;

    std::array<int, kCells> kinds_{};
    std::array<int, kCells> states_{};
    MazeCell panda_;
    MazeCell exit_;
    std::vector<MazeCell> pending_;
};
