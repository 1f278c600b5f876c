/*
 * Holds the rules of one maze floor as two flat arrays, kinds and states. build turns a layout
 * into kinds, loads the stored states, settles start and exit and uncovers the first cells. After
 * that a block passes from Covered through revealAround to Uncovered, through activate to Waiting
 * and through land to Taken, and land pays only in that order, except for the exit. Randomness
 * comes in through the caller's function, so a fixed sequence of draws gives a repeatable board.
 */
#include "src/boardgames/PandaMazeBoard.h"

#include "src/boardgames/PandaMazeLayer.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace
{

// Row by row: row 2, column 3 is entry 23. Callers check the grid first.
int indexOf(int row, int column)
{
    return row * PandaMazeBoard::kColumns + column;
}

bool isRewardKind(int kind)
{
    // Relies on the four block kinds being consecutive in the enum, 4 to 7.
    return kind >= PandaMazeBoard::CoinBlock && kind <= PandaMazeBoard::PumpkinBlock;
}

} // namespace

PandaMazeBoard::Layout PandaMazeBoard::layout(int layoutNumber)
{
    const int number = std::clamp(layoutNumber, 1, kLayouts);
    if (number != layoutNumber)
        ENG_LOGW("panda maze: layout number %d read as %d", layoutNumber, number);
    Layout cells{};
    // Layouts lie end to end: number 3 copies entries 140 to 209, so the table needs at least 350.
    std::copy_n(PandaMazeLayer::s_blockData.begin() + (number - 1) * kCells, kCells, cells.begin());
    return cells;
}

eng::Vec2 PandaMazeBoard::cellCentre(int row, int column)
{
    // Rows count downwards while y grows upwards: cell (6, 1) on the bottom row lies at (94.8,
    // 31.5), and row 0 at y 421.5.
    return {(float(column) + 0.5f) * 63.2f, (float(6 - row) + 0.5f) * 65.0f - 1.0f};
}

int PandaMazeBoard::kind(int row, int column) const
{
    return onGrid(row, column) ? kinds_[size_t(indexOf(row, column))] : Wall1;
}

int PandaMazeBoard::state(int row, int column) const
{
    return onGrid(row, column) ? states_[size_t(indexOf(row, column))] : Covered;
}

void PandaMazeBoard::setState(int row, int column, int state, bool save)
{
    if (!onGrid(row, column))
        return;
    states_[size_t(indexOf(row, column))] = state;
    if (save)
        PandaMazeLayer::setCellState(row, column, state);
}

MazeCell PandaMazeBoard::pick(const std::vector<MazeCell>& candidates, const Random& random, const char* what) const
{
    if (candidates.empty())
    {
        // No stored layout lacks candidates; keep a board usable should one ever do.
        ENG_LOGE("panda maze: the layout has no %s cell", what);
        return {6, 1};
    }
    // A negative draw would give an index outside the list, so random must return 0 or more.
    return candidates[size_t(random() % int(candidates.size()))];
}

bool PandaMazeBoard::usableSaved(MazeCell cell) const
{
    // Reads kinds_, so build may ask this only after its grid loop has filled them.
    return cell.isSet() && onGrid(cell.row, cell.column) && !isWall(kind(cell.row, cell.column));
}

PandaMazeBoard::BuildResult PandaMazeBoard::build(const Layout& layout, const BuildInput& input, const Random& random)
{
    pending_.clear();
    std::vector<MazeCell> starts;
    std::vector<MazeCell> exits;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            const size_t i = size_t(indexOf(row, column));
            int k = layout[i];
            if (k == RandomBlock)
            {
                // A life block comes out only when two draws both say so: 1 in 16.
                k = CoinBlock + random() % 4;
                // The second draw may be any of the four again, which leaves coin, card and
                // pumpkin 5 in 16 each.
                if (k == LifeBlock)
                    k = CoinBlock + random() % 4;
            }
            // Candidates become floor here and the chosen ones are marked later, so unused starts
            // and exits remain walkable. Only the first ten of each are kept.
            if (k == Start || k == Exit)
            {
                auto& list = k == Start ? starts : exits;
                if (list.size() < 10)
                    list.push_back({row, column});
                k = Floor;
            }
            if (k < Floor || k > Exit)
            {
                ENG_LOGW("panda maze: cell kind %d at %d,%d read as a wall", k, row, column);
                k = Wall1;
            }
            kinds_[i] = k;
            const int stored = PandaMazeLayer::getCellState(row, column);
            // A stored number outside 0 to 3 is pulled to the nearest state.
            states_[i] = std::clamp(stored, int(Covered), int(Taken));
        }

    BuildResult result;
    const bool resumeSaved = input.opening && input.runStarted;
    // A new run's floor 0 built after opening is not saved here, and a cell already stored is
    // never overwritten by a drawn one.
    const bool mayWriteChoice = input.runStarted && (input.opening || input.floor != 0);
    // Start.
    if (input.tutorial)
    {
        result.panda = {6, 1};
        result.pandaHidden = input.opening;
        PandaMazeLayer::setPandaCell(6, 1);
    }
    else if (resumeSaved && usableSaved(input.savedPanda))
        result.panda = input.savedPanda;
    else
    {
        result.panda = pick(starts, random, "start");
        if (mayWriteChoice && !input.savedPanda.isSet())
            PandaMazeLayer::setPandaCell(result.panda.row, result.panda.column);
    }
    // While the tutorial panda is hidden its cell stays floor.
    if (!result.pandaHidden)
        kinds_[size_t(indexOf(result.panda.row, result.panda.column))] = Start;
    // Exit.
    if (resumeSaved && usableSaved(input.savedExit))
        result.exit = input.savedExit;
    else
    {
        result.exit = pick(exits, random, "exit");
        if (mayWriteChoice && !input.savedExit.isSet())
            PandaMazeLayer::setExitCell(result.exit.row, result.exit.column);
    }
    // Written after the start, so the exit wins should both fall on one cell.
    kinds_[size_t(indexOf(result.exit.row, result.exit.column))] = Exit;
    panda_ = result.panda;
    exit_ = result.exit;
    // Needs the states loaded above; cells already uncovered or taken are left as they are.
    revealAround(panda_.row, panda_.column, true);
    return result;
}

void PandaMazeBoard::revealAround(int row, int column, bool apply)
{
    const MazeCell around[] = {
        {row, column}, {row + 1, column}, {row - 1, column}, {row, column + 1}, {row, column - 1}};
    if (!apply)
        pending_.clear();
    for (const MazeCell& cell : around)
    {
        // state also reads Covered off the grid, so without the onGrid test cells beyond the edge
        // would enter the pending list.
        if (!onGrid(cell.row, cell.column) || state(cell.row, cell.column) != Covered)
            continue;
        if (apply)
            setState(cell.row, cell.column, Uncovered);
        else
            pending_.push_back(cell);
    }
}

PandaMazeBoard::Activation PandaMazeBoard::activate(int row, int column)
{
    // A repeated call finds Waiting and returns None, as does a cell loaded from the store in that
    // state.
    if (state(row, column) != Uncovered)
        return Activation::None;
    const int k = kind(row, column);
    if (k == CoinBlock || k == LifeBlock || k == CardBlock)
    {
        setState(row, column, Waiting);
        return Activation::IdleLoop;
    }
    if (k == PumpkinBlock)
    {
        setState(row, column, Waiting);
        return Activation::Quiet;
    }
    if (k == Exit)
    {
        setState(row, column, Waiting);
        return Activation::ExitLoop;
    }
    return Activation::None;
}

PandaMazeBoard::Arrival PandaMazeBoard::land(int row, int column)
{
    const int k = kind(row, column);
    if (k == Exit)
    {
        // The exit pays whatever its state; its taken state lives on the board only.
        setState(row, column, Taken, false);
        return Arrival::Exit;
    }
    // A block must have gone through activate first; one still Uncovered pays nothing.
    if (!isRewardKind(k) || state(row, column) != Waiting)
        return Arrival::Nothing;
    // Stored before the reward is returned, so a second landing, even on a reopened board, gives
    // Nothing.
    setState(row, column, Taken);
    switch (k)
    {
    case CoinBlock:
        return Arrival::Coin;
    case CardBlock:
        return Arrival::Card;
    case LifeBlock:
        return Arrival::Life;
    default:
        return Arrival::Pumpkin;
    }
}

Item PandaMazeBoard::drawCoinReward(const Random& random)
{
    // Both numbers are drawn whatever the outcome, so each call uses exactly two draws.
    const int a = random();
    const int b = random() % 100;
    // The values 0 to 95 are 96 cases; a first draw of 7 then gives 100 * (1 + 2) = 300 coins.
    if (b <= 95)
        return {GameItem::Coins, 100 * (1 + a % 5)};
    return {toGameItem(2), 1};
}

int PandaMazeBoard::drawLives(const Random& random)
{
    // A draw of 13 leaves 3 and gives 4 lives.
    return 1 + random() % 5;
}
