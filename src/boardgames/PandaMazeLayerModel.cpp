// The panda maze's model: the statics of PandaMazeLayer over the stored list.

#include "src/boardgames/PandaMazeLayer.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <vector>

namespace
{

// Positions in the one stored list of ints, which holds the run and what outlives it. The numbers
// are the save format, so moving an entry makes an existing list read wrongly. The slot arrays are
// laid end to end: items take 8 to 13 and counts 14 to 19, which leaves room for six slots before
// kBought.
enum Index : int
{
    kTickets = 0,
    kRunStarted = 1,
    kLayoutNumber = 2,
    kPandaRow = 3,
    kPandaColumn = 4,
    kPose = 5,
    kExitRow = 6,
    kExitColumn = 7,
    kSlotItems = 8,
    kSlotCounts = 14,
    kBought = 20,
    kGuideStep = 21,
    kLives = 22,
    kEnergy = 23,
    kFloor = 24,
    kStash = 25,
    kHarvest = 26,
    kBuildIndex = 27,
    // Where the board cells start; they fill the list from here on, row by row. It is an offset
    // into the list, not to be mixed up with PandaMazeBoard::kCells, the number of cells.
    kCells = 28,
};

constexpr const char* kShowTimeKey = "PandaMaze_run_showtime";

TimedEventState& state()
{
    // Built on the first call and shared by the statics below. It is told where the tickets and
    // the guide step sit, so those two go through its own methods, while the other values are
    // reached through list() with an Index position.
    static TimedEventState s(EActivitiesType::PandaMaze, PandaMazeLayer::kWindow, PandaMazeLayer::endTime,
                             {.key = "panda_maze_config",
                              .count = PandaMazeLayer::kConfigCount,
                              .ticketsSlot = kTickets,
                              .guideSlot = kGuideStep,
                              .shownKey = kShowTimeKey});
    return s;
}

StarList& configs()
{
    return state().list();
}

constexpr int kStartLives = 10;
constexpr int kIdleDown = int(NPCMoveType::IdleDown);
/// The start popup's closing stretch: in the last two days it wants a run's tickets.
constexpr int kLastStretch = 172785;
// Has to be exceeded, not just reached: with 900 gone since the last showing the popup still
// waits, with 901 it may show.
constexpr int kPopupPause = 900;

bool validSlot(int i)
{
    return i >= 0 && i < PandaMazeLayer::kSlots;
}

// Keeps the number on the five layouts written out in s_blockData: 4 gives 5, and 5 or more gives
// 1. A sixth layout needs this limit raised too.
int nextLayoutNumber(int n)
{
    return n < 5 ? n + 1 : 1;
}

/// The run's part of the list back to a fresh run, on a copy of the values.
void freshRun(std::vector<int>& v)
{
    // Tickets, layout number, guide step, energy, stash, harvest and build index are left out on
    // purpose of this list, since they carry over from run to run.
    for (int i : {kRunStarted, kPandaRow, kPandaColumn, kExitRow, kExitColumn, kBought, kFloor})
        v[size_t(i)] = 0;
    for (int i = 0; i < PandaMazeLayer::kSlots; ++i)
    {
        // -1 marks a slot without an item, because 0 is a value setSlotItem can store.
        v[size_t(kSlotItems + i)] = -1;
        v[size_t(kSlotCounts + i)] = 0;
    }
    v[size_t(kPose)] = kIdleDown;
    v[size_t(kLives)] = kStartLives;
}

// Needs a vector that reaches to kCells + PandaMazeBoard::kCells; a shorter one would be written
// past its end.
void clearCells(std::vector<int>& v)
{
    std::fill(v.begin() + kCells, v.begin() + kCells + PandaMazeBoard::kCells, 0);
}

} // namespace

// Five layouts of 70 numbers are written out; aggregate initialisation leaves the rest of the
// array at 0.
const std::array<int, 30 * PandaMazeBoard::kCells> PandaMazeLayer::s_blockData = {
    // layout 1 (the tutorial layout)
    3,
    8,
    3,
    3,
    7,
    3,
    3,
    3,
    9,
    3,
    3,
    0,
    7,
    0,
    4,
    0,
    0,
    7,
    9,
    3,
    6,
    5,
    3,
    4,
    3,
    3,
    3,
    3,
    9,
    7,
    3,
    0,
    3,
    0,
    3,
    0,
    0,
    3,
    9,
    3,
    8,
    8,
    3,
    4,
    3,
    3,
    3,
    3,
    7,
    6,
    3,
    0,
    4,
    0,
    4,
    0,
    0,
    5,
    9,
    3,
    3,
    8,
    3,
    3,
    7,
    3,
    3,
    6,
    7,
    3,
    // layout 2
    9,
    9,
    0,
    0,
    10,
    2,
    0,
    0,
    0,
    0,
    9,
    9,
    2,
    2,
    2,
    2,
    2,
    2,
    2,
    0,
    9,
    9,
    10,
    0,
    7,
    0,
    10,
    0,
    10,
    2,
    10,
    10,
    0,
    2,
    2,
    10,
    2,
    10,
    0,
    2,
    0,
    2,
    7,
    2,
    10,
    0,
    2,
    0,
    8,
    8,
    10,
    2,
    0,
    2,
    2,
    2,
    10,
    2,
    2,
    8,
    0,
    2,
    10,
    0,
    7,
    0,
    10,
    0,
    8,
    8,
    // layout 3
    8,
    8,
    0,
    0,
    7,
    0,
    4,
    0,
    9,
    9,
    0,
    2,
    4,
    2,
    2,
    2,
    2,
    4,
    2,
    4,
    4,
    2,
    0,
    5,
    4,
    6,
    2,
    0,
    2,
    9,
    7,
    6,
    4,
    2,
    7,
    7,
    2,
    4,
    6,
    7,
    0,
    2,
    0,
    2,
    6,
    4,
    0,
    0,
    2,
    9,
    0,
    2,
    4,
    2,
    2,
    2,
    2,
    4,
    2,
    4,
    8,
    8,
    0,
    4,
    0,
    7,
    0,
    5,
    4,
    9,
    // layout 4
    0,
    2,
    0,
    10,
    0,
    10,
    0,
    10,
    0,
    8,
    9,
    2,
    10,
    0,
    7,
    1,
    10,
    1,
    1,
    8,
    9,
    2,
    0,
    10,
    0,
    0,
    0,
    1,
    0,
    8,
    7,
    2,
    2,
    2,
    2,
    10,
    1,
    1,
    10,
    0,
    9,
    0,
    10,
    0,
    7,
    0,
    10,
    0,
    10,
    2,
    10,
    2,
    2,
    10,
    1,
    10,
    1,
    1,
    0,
    2,
    9,
    9,
    0,
    0,
    1,
    0,
    10,
    0,
    8,
    8,
    // layout 5
    8,
    8,
    0,
    0,
    4,
    7,
    4,
    0,
    6,
    9,
    0,
    3,
    7,
    3,
    6,
    3,
    4,
    3,
    3,
    4,
    4,
    4,
    0,
    4,
    4,
    0,
    4,
    3,
    0,
    9,
    0,
    3,
    3,
    3,
    3,
    5,
    3,
    0,
    0,
    4,
    4,
    4,
    0,
    4,
    4,
    0,
    4,
    3,
    0,
    9,
    0,
    3,
    7,
    3,
    6,
    3,
    4,
    3,
    3,
    4,
    8,
    8,
    0,
    0,
    4,
    7,
    4,
    0,
    6,
    9,
};

int PandaMazeLayer::endTime = -1;
int PandaMazeLayer::s_pumpkinStashCount = 0;

void PandaMazeLayer::loadConfigs()
{
    configs().load();
}

void PandaMazeLayer::saveConfigs()
{
    configs().save();
}

void PandaMazeLayer::unloadConfigs()
{
    configs().unload();
}

int PandaMazeLayer::getConfig(int index)
{
    return configs().get(index);
}

// Starts the whole event over, unlike resetRun: the list is built from zeros, so energy, stash,
// harvest, build index and guide step are lost as well, and the tickets go back to 30.
void PandaMazeLayer::reset()
{
    std::vector<int> fresh(size_t(kConfigCount), 0);
    fresh[kTickets] = 30;
    fresh[kLayoutNumber] = 1;
    fresh[kPose] = kIdleDown;
    for (int i = 0; i < kSlots; ++i)
        fresh[size_t(kSlotItems + i)] = -1;
    fresh[kLives] = kStartLives;
    state().restart(std::move(fresh));
}

// Ends a run and prepares the next one on the following layout. The order of the steps is free, as
// freshRun touches neither the layout number nor the cells.
void PandaMazeLayer::resetRun()
{
    std::vector<int> v = configs().values();
    freshRun(v);
    v[kLayoutNumber] = nextLayoutNumber(v[kLayoutNumber]);
    clearCells(v);
    // The changes are made on a copy and handed over in one go, so the list never holds a
    // half-reset run.
    configs().assign(std::move(v));
}

// Moves the same run one floor up: lives return to 10 and the board is cleared for the next
// layout, but the run stays started and the slots keep their items and counts.
void PandaMazeLayer::nextFloorState()
{
    std::vector<int> v = configs().values();
    v[kLives] = kStartLives;
    v[kPose] = kIdleDown;
    v[kFloor] += 1;
    v[kLayoutNumber] = nextLayoutNumber(v[kLayoutNumber]);
    clearCells(v);
    configs().assign(std::move(v));
}

int PandaMazeLayer::getSecondsLeft()
{
    return state().secondsLeft();
}

// With more than 172785 seconds left the pause alone decides. From there down to 1 second the
// player must also be able to pay for a run, and at 0 or less the popup stays away.
bool PandaMazeLayer::shouldShowPopup()
{
    const int shown = state().popupShownAt();
    const int now = getGameTime();
    // A stored time of 0 counts as not shown yet, so the first showing needs no wait.
    const auto paused = [&] { return shown == 0 || now - shown > kPopupPause; };
    const int left = getSecondsLeft();
    if (left > kLastStretch)
        return paused();
    if (left < 1)
        return false;
    return hasEnoughTickets() && paused();
}

int PandaMazeLayer::getTickets()
{
    return state().tickets();
}

void PandaMazeLayer::addTickets(int n)
{
    state().addTickets(n);
}

int PandaMazeLayer::index()
{
    return configs().get(kLayoutNumber);
}

// The price follows the layout number, so it changes when resetRun or nextFloorState moves that
// number on. Callers must charge before the number changes.
int PandaMazeLayer::getRunCost()
{
    const int n = index();
    // A negative stored number costs what number 0 does.
    return n > 8 ? 30 : kRunCost[size_t(std::max(n, 0))];
}

bool PandaMazeLayer::hasEnoughTickets()
{
    return getTickets() >= getRunCost();
}

// Plays through the tickets in thought: starting at the current number it pays one cost after
// another, and returns how many runs that buys, what is left over and the cost the leftover is
// counted against. No ticket is spent.
PandaMazeLayer::TicketProgress PandaMazeLayer::getTicketProgress()
{
    TicketProgress p;
    int n = getTickets();
    // Starts at 0 for a negative number, as getRunCost does, so both agree on the first cost.
    for (int i = std::max(index(), 0); i <= 8; ++i)
    {
        const int cost = kRunCost[size_t(i)];
        if (n < cost)
            return {p.plays, n, cost};
        ++p.plays;
        n -= cost;
    }
    // Past entry 8 a run costs a flat 30. With 75 tickets left here, two more plays are added and
    // the progress reads 15 of 30.
    p.plays += n / 30;
    return {p.plays, n % 30, 30};
}

bool PandaMazeLayer::isRunStarted()
{
    return configs().get(kRunStarted) != 0;
}

void PandaMazeLayer::setRunStarted(int n)
{
    configs().set(kRunStarted, std::max(0, n));
}

MazeCell PandaMazeLayer::getPandaCell()
{
    return {configs().get(kPandaRow), configs().get(kPandaColumn)};
}

// Row and column are written in one batch so that a stored cell never mixes an old row with a new
// column. Any negative coordinate becomes -1. onTouchEnded calls this inside a batch of its own,
// so batches must be able to nest.
void PandaMazeLayer::setPandaCell(int row, int column)
{
    eng::KeyValueStore::Batch batch;
    configs().set(kPandaRow, row < 0 ? -1 : row);
    configs().set(kPandaColumn, column < 0 ? -1 : column);
    batch.commit();
}

MazeCell PandaMazeLayer::getExitCell()
{
    return {configs().get(kExitRow), configs().get(kExitColumn)};
}

void PandaMazeLayer::setExitCell(int row, int column)
{
    eng::KeyValueStore::Batch batch;
    configs().set(kExitRow, row < 0 ? -1 : row);
    configs().set(kExitColumn, column < 0 ? -1 : column);
    batch.commit();
}

int PandaMazeLayer::getPandaPose()
{
    return configs().get(kPose);
}

void PandaMazeLayer::setPandaPose(int n)
{
    configs().set(kPose, std::max(0, n));
}

int PandaMazeLayer::getLives()
{
    return configs().get(kLives);
}

// Changes the stored number but not the label; callers follow up with updateLivesText when the
// player should see it.
void PandaMazeLayer::addLives(int n)
{
    configs().addFloored(kLives, n);
}

// An index out of range reads 0, not the -1 of a slot without an item, so callers can't use -1 to
// detect a bad index.
int PandaMazeLayer::getSlotItem(int i)
{
    return validSlot(i) ? configs().get(kSlotItems + i) : 0;
}

void PandaMazeLayer::setSlotItem(int i, int item)
{
    if (!validSlot(i))
    {
        ENG_LOGW("panda maze: slot %d is not a reward slot", i);
        return;
    }
    // A negative item is stored as 0, so a slot can't be emptied through here; the -1 comes from
    // reset and freshRun.
    configs().set(kSlotItems + i, std::max(0, item));
}

int PandaMazeLayer::getSlotCount(int i)
{
    return validSlot(i) ? configs().get(kSlotCounts + i) : 0;
}

void PandaMazeLayer::addSlotCount(int i, int n)
{
    if (!validSlot(i))
    {
        ENG_LOGW("panda maze: slot %d is not a reward slot", i);
        return;
    }
    configs().addFloored(kSlotCounts + i, n);
}

int PandaMazeLayer::getFloor()
{
    return configs().get(kFloor);
}

int PandaMazeLayer::getPumpkinEnergy()
{
    return configs().get(kEnergy);
}

void PandaMazeLayer::addPumpkinEnergy(int n)
{
    configs().addFloored(kEnergy, n);
}

int PandaMazeLayer::getPumpkinStash()
{
    return configs().get(kStash);
}

// A negative n empties the stash instead of taking n away: with 10 stored, -1 leaves 0. Gains stop
// at 12, so 10 plus 5 stores 12.
void PandaMazeLayer::addPumpkinStash(int n)
{
    const int v = getPumpkinStash() + n;
    configs().set(kStash, n < 0 || v < 0 ? 0 : std::min(v, 12));
}

int PandaMazeLayer::getHarvestCount()
{
    return configs().get(kHarvest);
}

void PandaMazeLayer::addHarvestCount(int n)
{
    configs().addFloored(kHarvest, n);
}

int PandaMazeLayer::getBuildIndex()
{
    return configs().get(kBuildIndex);
}

// Any negative n sets the index back to 0. There is no upper limit, so the index can pass the last
// entry of kBuildCost; getBuildCost then gives 0 and isBuildReady false.
void PandaMazeLayer::addBuildIndex(int n)
{
    const int v = getBuildIndex() + n;
    configs().set(kBuildIndex, n < 0 || v < 0 ? 0 : v);
}

int PandaMazeLayer::getBuildCost(int i)
{
    return i >= 0 && i < int(kBuildCost.size()) ? kBuildCost[size_t(i)] : 0;
}

bool PandaMazeLayer::isBuildReady()
{
    const int i = getBuildIndex();
    // The range is tested here rather than left to getBuildCost, whose 0 past the last build would
    // make any harvest look sufficient.
    return i >= 0 && i < int(kBuildCost.size()) && getHarvestCount() >= kBuildCost[size_t(i)];
}

bool PandaMazeLayer::isBought()
{
    return configs().get(kBought) != 0;
}

void PandaMazeLayer::setBought()
{
    configs().set(kBought, 1);
}

// Off the grid reads 0, the same as a cleared cell, so neighbours of an edge cell can be asked for
// without a check.
int PandaMazeLayer::getCellState(int row, int column)
{
    if (!PandaMazeBoard::onGrid(row, column))
        return 0;
    return configs().get(kCells + row * PandaMazeBoard::kColumns + column);
}

// A v of -1 is a command, not a state: it clears the whole board. It is tested before the
// coordinates, which therefore don't matter in that case. Other negative values are stored as 0.
void PandaMazeLayer::setCellState(int row, int column, int v)
{
    if (v == -1)
    {
        std::vector<int> values = configs().values();
        clearCells(values);
        configs().assign(std::move(values));
        return;
    }
    if (!PandaMazeBoard::onGrid(row, column))
    {
        ENG_LOGW("panda maze: cell %d,%d is not on the board", row, column);
        return;
    }
    configs().set(kCells + row * PandaMazeBoard::kColumns + column, std::max(v, 0));
}

int PandaMazeLayer::getGuideStep()
{
    return state().guideStep();
}

void PandaMazeLayer::setGuideStep(int n)
{
    state().setGuideStep(n);
}
