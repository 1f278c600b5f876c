// The open-box event's model: its stored list, clock, tables and the outcome of a paid box.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/TimedEventState.h"
#include "src/events/LayerOpenBoxEvent.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <vector>

namespace
{

using B = LayerOpenBoxEvent;

// One state object serves the whole event. As a function-local static it is built on the first
// call, so it does not depend on the start-up order of statics in other files.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::OpenBox, B::kWindow, B::endTime,
                             {.key = "open_box_config",
                              .count = B::kConfigCount,
                              .ticketsSlot = B::kTicketsSlot,
                              .guideSlot = B::kGuideSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

bool boxInRange(int i, const char* op)
{
    if (i >= 0 && i < B::kBoxes)
        return true;
    ENG_LOGW("open box %s of box %d ignored (boxes are 0..7)", op, i);
    return false;
}

// Coins go to the balance and, when a holder is passed, are reported to it as well; a null holder
// skips only the report. Anything else goes to the item store.
void pay(const Item& item, HeldCoins* held)
{
    if (item.item == GameItem::Coins)
    {
        if (held)
            held->add(item.count);
        CoinBalance::addCoins(item.count);
        return;
    }
    GameItemStore::grantItem(item);
}

} // namespace

int LayerOpenBoxEvent::endTime = 0;
bool LayerOpenBoxEvent::bPassAll = false;

void LayerOpenBoxEvent::loadConfig()
{
    configs().load();
}

void LayerOpenBoxEvent::saveConfig()
{
    configs().save();
}

void LayerOpenBoxEvent::unloadConfig()
{
    configs().unload();
}

int LayerOpenBoxEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerOpenBoxEvent::reset()
{
    // Slots not named here start at 0. A new event gets two tickets, stage 1 and its first two
    // boxes closed (state 1).
    std::vector<int> fresh(kConfigCount, 0);
    fresh[kTicketsSlot] = 2;
    fresh[kStageSlot] = 1;
    fresh[kFirstBoxSlot] = 1;
    fresh[kFirstBoxSlot + 1] = 1;
    state().restart(std::move(fresh));
}

int LayerOpenBoxEvent::getTickets()
{
    return state().tickets();
}

void LayerOpenBoxEvent::addTickets(int n)
{
    state().addTickets(n);
}

int LayerOpenBoxEvent::getStage()
{
    const int stage = configs().get(kStageSlot);
    if (stage >= 0)
        return stage;
    ENG_LOGW("open_box_config stage %d read as 0", stage);
    return 0;
}

void LayerOpenBoxEvent::nextStage()
{
    configs().set(kStageSlot, std::max(getStage() + 1, 0));
}

int LayerOpenBoxEvent::getNextBoxCost()
{
    const int stage = getStage();
    // getStage() never returns a negative number, so only the upper bound needs a check; stages
    // beyond the table cost a flat 10 tickets.
    return stage < int(boxCosts.size()) ? boxCosts[size_t(stage)] : 10;
}

bool LayerOpenBoxEvent::hasEnoughTickets()
{
    return getTickets() >= getNextBoxCost();
}

// Simulates spending the tickets box by box without changing anything stored, and returns how many
// boxes they open, what is left and the cost that stopped the count. With 40 tickets at stage 9
// the table loop is skipped: a full cycle takes 36 for 8 boxes, the next costs 1 and 2 leave 1
// ticket, and cost 3 stops it, giving 10, 1 and 3.
LayerOpenBoxEvent::OpenableBoxes LayerOpenBoxEvent::getOpenableBoxes()
{
    int n = getTickets();
    int boxes = 0;
    int next = 0;
    for (int i = getStage(); i <= 8; ++i)
    {
        const int c = boxCosts[size_t(i)];
        if (n < c)
        {
            next = c;
            break;
        }
        ++boxes;
        n -= c;
    }
    // Past the last stage the costs 1..8 repeat; each cycle costs 36, so the loop ends.
    while (next == 0)
        for (int c = 1; c <= 8; ++c)
        {
            if (n < c)
            {
                next = c;
                break;
            }
            ++boxes;
            n -= c;
        }
    return {float(boxes), float(n), float(next)};
}

// This getter can write: a stored board outside the range triggers restartBoards(), which also
// resets the stage and the boxes. Code that has to notice the step past the last board must read
// kBoardSlot itself, as payBox() does.
int LayerOpenBoxEvent::getBoard()
{
    const int board = configs().get(kBoardSlot);
    if (board >= 0 && board < kBoards)
        return board;
    ENG_LOGW("open_box_config board %d is outside 0..19; the boards restart", board);
    restartBoards();
    return 0;
}

void LayerOpenBoxEvent::nextBoard()
{
    configs().set(kBoardSlot, getBoard() + 1);
}

void LayerOpenBoxEvent::finishBoard()
{
    eng::KeyValueStore::Batch batch;
    configs().set(kStageSlot, 1);
    nextBoard();
    batch.commit();
}

void LayerOpenBoxEvent::restartBoards()
{
    // Editing a copy of the current values keeps the tickets, points, pass state and claims; only
    // board, stage and boxes go back to their starting values.
    std::vector<int> v = configs().values();
    v[kBoardSlot] = 0;
    v[kStageSlot] = 1;
    for (int i = 0; i < kBoxes; ++i)
        v[size_t(kFirstBoxSlot + i)] = i < 2 ? 1 : 0;
    configs().assign(std::move(v));
}

// In a box slot 1 means closed and 2 opened; 0 is neither, so such a box cannot be paid for. A bad
// index is logged and also reads as 0.
int LayerOpenBoxEvent::getBoxState(int i)
{
    return boxInRange(i, "read") ? std::max(configs().get(kFirstBoxSlot + i), 0) : 0;
}

void LayerOpenBoxEvent::setBoxState(int i, int s)
{
    if (boxInRange(i, "write"))
        configs().set(kFirstBoxSlot + i, std::max(s, 0));
}

int LayerOpenBoxEvent::closedBoxes()
{
    int closed = 0;
    for (int i = 0; i < kBoxes; ++i)
        closed += getBoxState(i) == 1 ? 1 : 0;
    return closed;
}

int LayerOpenBoxEvent::prepareNextBoard()
{
    // Opened boxes are closed again for the new board, while boxes at 0 stay out of play. The
    // result is -1 when the closed count already fits the board, otherwise the wanted count: with
    // two closed and three wanted it is 3, and payBox() then closes box index 2.
    for (int i = 0; i < kBoxes; ++i)
        if (getBoxState(i) == 2)
            setBoxState(i, 1);
    const int k = boxesPerBoard[size_t(getBoard())];
    return closedBoxes() == k ? -1 : k;
}

int LayerOpenBoxEvent::getBoxProgress()
{
    return configs().get(kPointsSlot);
}

void LayerOpenBoxEvent::addBoxProgress(int n)
{
    // Zero is a request to clear the points, not an addition of nothing; negative amounts take the
    // other branch.
    if (n == 0)
        configs().set(kPointsSlot, 0);
    else
        configs().addFloored(kPointsSlot, n);
}

int LayerOpenBoxEvent::getPassState()
{
    return configs().get(kPassSlot);
}

bool LayerOpenBoxEvent::setBought(int n)
{
    const int state = getPassState();
    // The two purchases are accepted only in order: 1 from state 0, and 3 from state 2. The values
    // 2 and 4, which the quest pass sets when a cycle has been claimed, are not checked.
    if ((n == 1 && state != 0) || (n == 3 && state != 2))
    {
        ENG_LOGW("open box pass purchase %d reported in pass state %d; the state is kept", n, state);
        return false;
    }
    configs().set(kPassSlot, std::max(n, 0));
    return true;
}

int LayerOpenBoxEvent::getVipClaimed()
{
    return configs().get(kVipSlot);
}

void LayerOpenBoxEvent::setVipClaimed(int n)
{
    configs().set(kVipSlot, std::max(n, 0));
}

int LayerOpenBoxEvent::getNormalClaimed()
{
    return configs().get(kNormalSlot);
}

void LayerOpenBoxEvent::setNormalClaimed(int n)
{
    configs().set(kNormalSlot, std::max(n, 0));
}

int LayerOpenBoxEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerOpenBoxEvent::setGuideStep(int n)
{
    state().setGuideStep(n);
}

// The fewer boxes are closed, the likelier the key, and the last one always has it. For rolls
// 0..99, two closed boxes win on 0..39 and 86..99 (54 in 100), three on 0..29 and 86..99 (44 in
// 100), and four on 0..14 only.
bool LayerOpenBoxEvent::keyFound(int closed, int roll)
{
    if (closed <= 1)
        return true;
    if (closed >= 5)
        return false;
    if ((closed == 2 && roll < 40) || (closed == 3 && roll < 30) || (closed == 4 && roll < 15))
        return true;
    return closed < 4 && roll > 85;
}

LayerOpenBoxEvent::BoxOutcome LayerOpenBoxEvent::payBox(int i, HeldCoins* held)
{
    BoxOutcome out;
    out.box = i;
    out.cost = getNextBoxCost();
    // A box that is not closed or not affordable returns here before anything changes, with only
    // the box and its cost filled in.
    if (getBoxState(i) != 1 || getTickets() < out.cost)
        return out;
    const int roll = eng::random::next() % 100;
    const int rewardRoll = eng::random::next() % 100;

    eng::KeyValueStore::Batch batch;
    // Counted before this box is marked opened, so the number includes it; keyFound() relies on
    // that to treat 1 as the last box.
    const int closed = closedBoxes();
    addTickets(-out.cost);
    out.opened = true;
    out.key = getGuideStep() == 3 || keyFound(closed, roll);
    setBoxState(i, 2);
    if (!out.key)
    {
        nextStage();
        out.reward = rewardRoll < 40   ? Item{GameItem::Coins, 300}
                     : rewardRoll < 70 ? Item{GameItem::Coins, 500}
                     : rewardRoll < 80 ? Item{GameItem::Coins, 1000}
                                       : Item{GameItem(2), 1};
        pay(out.reward, held);
    }
    else
    {
        out.keyCoins = rewardRoll < 50 ? 1000 : rewardRoll < 90 ? 2000 : 4000;
        pay({GameItem::Coins, out.keyCoins}, held);
        addBoxProgress(1);
        // Read before finishBoard() moves the board on, because the rewards belong to the board
        // just completed.
        out.board = getBoard();
        for (size_t r = 0; r < 2; ++r)
        {
            out.boardRewards[r] = {rewardItems[out.board][r], rewardItemsCounts[out.board][r]};
            pay(out.boardRewards[r], held);
        }
        finishBoard();
        if (configs().get(kBoardSlot) >= kBoards)
        {
            out.allBoards = true;
            restartBoards();
            pay({GameItem::Coins, kAllBoardsCoins}, held);
        }
        else
        {
            out.newBox = prepareNextBoard();
            if (out.newBox > 0)
                setBoxState(out.newBox - 1, 1);
        }
    }
    if (!batch.commit())
    {
        ENG_LOGE("open box %d could not be written; nothing was paid", i);
        // The setters above have already changed the loaded list, so it is dropped when the write
        // fails.
        unloadConfig();
        return BoxOutcome{};
    }
    return out;
}
