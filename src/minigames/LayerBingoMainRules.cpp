// The bingo rules of LayerBingoMain: dealing, the pool, the draw, the marks and the line tests.

#include "src/minigames/LayerBingoMain.h"

#include "src/minigames/LayerPandaBingoEvent.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{
using Bingo = LayerPandaBingoEvent;
constexpr int kCentre = Bingo::kCentreCell;

// Builds the covered cells that the line tests work on. The centre counts as covered without a
// stored mark, so a row, column or diagonal through it needs four marks, not five.
LayerBingoMain::Cells coveredOf(int card)
{
    LayerBingoMain::Cells covered{};
    for (int cell = 0; cell < Bingo::kCells; ++cell)
        covered[size_t(cell)] = cell == kCentre || Bingo::isMarked(card, cell) ? 1 : 0;
    return covered;
}

bool allCovered(const LayerBingoMain::Cells& covered, std::initializer_list<int> cells)
{
    return std::all_of(cells.begin(), cells.end(), [&](int c) { return covered[size_t(c)] != 0; });
}

// Cell 0 stands for the whole card: a dealt card has a number from 1 up there, and its only stored
// 0 is at the centre.
bool isDealt(int card)
{
    return Bingo::getCardNumber(card, 0) != 0;
}
} // namespace

// The pool and the count change together: drawBall moves one number from the first to the second,
// and rebuildPool derives both again from the stored balls.
std::vector<int> LayerBingoMain::s_remainingNumbers;
int LayerBingoMain::s_numbersCalled = 0;
bool LayerBingoMain::s_isComplete = false;

LayerBingoMain::Card LayerBingoMain::dealCard(int card)
{
    Card numbers{};
    if (isDealt(card))
    {
        for (int cell = 0; cell < Bingo::kCells; ++cell)
            numbers[size_t(cell)] = Bingo::getCardNumber(card, cell);
        return numbers;
    }
    // Five distinct numbers of each group of fifteen, in group order.
    std::vector<int> drawn;
    drawn.reserve(25);
    for (int group = 0; group < 5; ++group)
    {
        std::vector<int> pool;
        for (int n = 15 * group + 1; n <= 15 * group + 15; ++n)
            pool.push_back(n);
        // r is both the pool's current size and the bound of the random index, so the erase must
        // follow each pick. Running from 15 down to 11 gives five picks; group 2, for instance,
        // yields five distinct numbers from 31 to 45.
        for (int r = 15; r > 10; --r)
        {
            const int i = eng::random::next() % r;
            drawn.push_back(pool[size_t(i)]);
            pool.erase(pool.begin() + i);
        }
    }
    // A random order of 1..25; the entry that falls on the centre is dropped.
    std::vector<int> order;
    // A 0 or a repeated value is thrown away and rolled again, so the loop ends with each of 1 to
    // 25 exactly once.
    while (order.size() < 25)
    {
        const int v = eng::random::next() % 26;
        if (v != 0 && std::find(order.begin(), order.end(), v) == order.end())
            order.push_back(v);
    }
    // The whole card reaches the store at once: a half-dealt card would be restored with holes.
    eng::KeyValueStore::Batch batch;
    for (int cell = 0; cell < Bingo::kCells; ++cell)
    {
        // Order values start at 1 and drawn at 0, hence the minus one. A cell whose order value is
        // 7 gets drawn[6], the second number picked from 16 to 30.
        numbers[size_t(cell)] = cell == kCentre ? 0 : drawn[size_t(order[size_t(cell)] - 1)];
        Bingo::setCardNumber(card, cell, numbers[size_t(cell)]);
    }
    if (!batch.commit())
        ENG_LOGE("panda bingo: card %d could not be stored", card);
    return numbers;
}

void LayerBingoMain::rebuildPool()
{
    s_remainingNumbers.clear();
    s_numbersCalled = 0;
    // One entry more than there are numbers, so a ball indexes it directly. Stored values out of
    // range are ignored, and a ball stored twice is counted once.
    std::array<bool, Bingo::kNumbers + 1> called{};
    for (int i = 0; i < Bingo::kNumbers; ++i)
    {
        const int n = Bingo::getCalledBall(i);
        if (n >= 1 && n <= Bingo::kNumbers)
            called[size_t(n)] = true;
    }
    for (int n = 1; n <= Bingo::kNumbers; ++n)
    {
        if (called[size_t(n)])
            ++s_numbersCalled;
        else
            s_remainingNumbers.push_back(n);
    }
}

// Changes only the pool and the count in memory; commitDraw records the ball. The erase keeps the
// remaining numbers in ascending order.
int LayerBingoMain::drawBall()
{
    if (s_remainingNumbers.empty() || s_numbersCalled >= Bingo::kNumbers)
        return 0;
    const int i = eng::random::next() % int(s_remainingNumbers.size());
    const int n = s_remainingNumbers[size_t(i)];
    s_remainingNumbers.erase(s_remainingNumbers.begin() + i);
    ++s_numbersCalled;
    return n;
}

int LayerBingoMain::findCell(int card, int n)
{
    int found = -1;
    // Testing n against 0 keeps the zeros of an undealt card from matching.
    for (int cell = 0; cell < Bingo::kCells; ++cell)
        if (cell != kCentre && n != 0 && Bingo::getCardNumber(card, cell) == n)
            found = cell;
    return found;
}

bool LayerBingoMain::isRowComplete(const Cells& c, int row)
{
    const int s = 5 * row;
    return allCovered(c, {s, s + 1, s + 2, s + 3, s + 4});
}

bool LayerBingoMain::isColumnComplete(const Cells& c, int column)
{
    return allCovered(c, {column, column + 5, column + 10, column + 15, column + 20});
}

bool LayerBingoMain::isRisingDiagonalComplete(const Cells& c)
{
    return allCovered(c, {4, 8, 12, 16, 20});
}

bool LayerBingoMain::isFallingDiagonalComplete(const Cells& c)
{
    return allCovered(c, {0, 6, 12, 18, 24});
}

bool LayerBingoMain::isCornersComplete(const Cells& c)
{
    return allCovered(c, {0, 4, 20, 24});
}

bool LayerBingoMain::hasLine(int card, Cells* highlight)
{
    const Cells covered = coveredOf(card);
    Cells lit{};
    bool any = false;
    // Patterns may share cells, so each complete one adds to lit instead of replacing it. With row
    // 0 and column 0 both complete, nine cells are lit, cell 0 being common.
    const auto take = [&](bool complete, std::initializer_list<int> cells)
    {
        if (!complete)
            return;
        any = true;
        for (int cell : cells)
            lit[size_t(cell)] = 1;
    };
    for (int r = 0; r < 5; ++r)
        take(isRowComplete(covered, r), {5 * r, 5 * r + 1, 5 * r + 2, 5 * r + 3, 5 * r + 4});
    for (int c = 0; c < 5; ++c)
        take(isColumnComplete(covered, c), {c, c + 5, c + 10, c + 15, c + 20});
    take(isRisingDiagonalComplete(covered), {4, 8, 12, 16, 20});
    take(isFallingDiagonalComplete(covered), {0, 6, 12, 18, 24});
    take(isCornersComplete(covered), {0, 4, 20, 24});
    // Written even when nothing is complete, so the caller's old highlight is cleared.
    if (highlight)
        *highlight = lit;
    return any;
}

std::array<int, 2> LayerBingoMain::markNumber(int n)
{
    std::array<int, 2> marked{-1, -1};
    const int cards = Bingo::cardCount(Bingo::getStage());
    for (int card = 0; card < cards; ++card)
    {
        const int cell = findCell(card, n);
        // The line test comes before the mark: the number that completes a line is still marked,
        // while later numbers leave that card alone.
        if (cell < 0 || hasLine(card))
            continue;
        Bingo::setMarked(card, cell, 1);
        marked[size_t(card)] = cell;
    }
    if (isStageComplete())
        Bingo::markStageComplete();
    return marked;
}

bool LayerBingoMain::isStageComplete()
{
    const int cards = Bingo::cardCount(Bingo::getStage());
    // A card not dealt yet keeps the stage open, so on a two-card stage one finished card is not
    // enough.
    for (int card = 0; card < cards; ++card)
        if (!isDealt(card) || !hasLine(card))
            return false;
    return true;
}

LayerBingoMain::Draw LayerBingoMain::commitDraw()
{
    Draw draw;
    if (Bingo::getTickets() < Bingo::getTicketCost())
        return draw;
    if (s_remainingNumbers.empty() || s_numbersCalled >= Bingo::kNumbers)
    {
        ENG_LOGW("panda bingo: every number of the stage is called; no draw");
        return draw;
    }
    // Read before the new ball is stored, so the count of called balls is the index of the next
    // slot: after three balls, slot 3.
    const int slot = Bingo::calledBallCount();
    if (slot >= Bingo::kNumbers)
        return draw;
    eng::KeyValueStore::Batch batch;
    Bingo::addTickets(-Bingo::getTicketCost());
    draw.number = drawBall();
    Bingo::setCalledBall(slot, draw.number);
    draw.cells = markNumber(draw.number);
    const int cards = Bingo::cardCount(Bingo::getStage());
    // markNumber skips a card that already had a line, so a marked cell together with a line means
    // this very draw completed it.
    for (int card = 0; card < cards; ++card)
        draw.lined[size_t(card)] = draw.cells[size_t(card)] >= 0 && hasLine(card);
    draw.stageComplete = isStageComplete();
    if (!batch.commit())
    {
        ENG_LOGE("panda bingo: the draw could not be written; nothing was paid");
        Bingo::unloadConfig();
        // drawBall has already taken the number out of the pool, so the pool and the count are
        // built again from the stored balls. The caller gets number 0, as for a refused draw.
        rebuildPool();
        return {};
    }
    return draw;
}
