/*
 * Keeps the egg event's whole state in one saved list of ints and applies its rules to it. A
 * multi-field change edits a copy of the list and assigns it back once, so the fields that belong
 * together are stored together. A smash runs in a fixed order: a drawn board, payForSmash to arm
 * it, smashEgg to reveal a cell and leave it pending, then claimPending before the next payment is
 * accepted. Claiming cell 0, the grand prize, moves to the next stage with an undrawn board, which
 * ensureBoardOrder then fills. The shop position lives in the same list but advances on its own.
 */
#include "src/events/LayerEggSmash.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace
{

using E = LayerEggSmash;

TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::EggSmash, E::kWindow, E::endTime,
                             {.key = "egg_smash_config",
                              .count = E::kConfigCount,
                              .ticketsSlot = E::kTicketsSlot,
                              .guideSlot = E::kGuideSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

// Returns a separate vector, so several slots can change before a single assign.
std::vector<int> copy()
{
    return configs().values();
}

bool inBoard(int i)
{
    return i >= 0 && i < E::kEggs;
}

/// The board entries of a fresh board: count 0, order -1, nothing revealed or broken, not armed.
void clearBoard(std::vector<int>& v)
{
    v[E::kSmashCountSlot] = 0;
    for (int k = 0; k < E::kEggs; ++k)
        v[size_t(E::kOrderSlot + k)] = -1;
    // One run covers three neighbouring groups: revealed cells 14..23, broken eggs 24..33 and the
    // flag at 34. Moving any of those slots breaks this loop.
    for (int i = E::kRevealedSlot; i <= E::kFlagSlot; ++i)
        v[size_t(i)] = 0;
    v[E::kArmedSlot] = 0;
}

void nextBoard(std::vector<int>& v)
{
    // Tickets, guide step, shop position and the pending prize carry over, because clearBoard does
    // not touch them.
    v[E::kStageSlot] += 1;
    clearBoard(v);
}

/// The next board after a grand prize: stages 5, 10, 15 ... flip to the bonus row, the stage
/// after each flips back.
void nextBoardAfterGrandPrize(std::vector<int>& v)
{
    // Read before the stage moves; any stored value other than 1 counts as the normal row. From
    // stage 4 on row 0, the step to 5 flips to row 1 and the step to 6 flips back to 0, while 7, 8
    // and 9 leave the row alone.
    const int builtWith = v[E::kRowSlot] == 1 ? 1 : 0;
    nextBoard(v);
    const int c = v[E::kStageSlot];
    if (c % 5 == 0 || (c >= 6 && c % 5 == 1))
        v[E::kRowSlot] = builtWith == 0 ? 1 : 0;
}

} // namespace

int LayerEggSmash::endTime = -1;

void LayerEggSmash::saveConfig()
{
    configs().save();
}

void LayerEggSmash::unloadConfig()
{
    configs().unload();
}

int LayerEggSmash::config(int index)
{
    return configs().get(index);
}

int LayerEggSmash::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerEggSmash::reset()
{
    // Slots not set below start at 0, which means no pending prize, the normal row and the first
    // shop pack.
    std::vector<int> fresh(kConfigCount, 0);
    fresh[kTicketsSlot] = 10;
    fresh[kStageSlot] = 1;
    clearBoard(fresh);
    state().restart(std::move(fresh));
}

int LayerEggSmash::getTickets()
{
    return state().tickets();
}

void LayerEggSmash::addTickets(int n)
{
    state().addTickets(n);
}

int LayerEggSmash::index()
{
    return configs().get(kStageSlot);
}

int LayerEggSmash::getSmashCost()
{
    const int stage = index();
    return stage >= 1 && stage <= int(smashCost.size()) ? smashCost[size_t(stage - 1)] : 10;
}

bool LayerEggSmash::hasEnoughTickets()
{
    return getTickets() >= getSmashCost();
}

// Spends the tickets on paper, moving one entry along the cost table per smash, then at a flat 10
// beyond it. At stage 7 with 35 tickets, entries 7 and 8 take 20, and the remaining 15 gives one
// more smash: 3 smashes, 5 left over, next cost 10.
LayerEggSmash::SmashProgress LayerEggSmash::getSmashProgress()
{
    int t = getTickets();
    int r = std::max(index(), 1);
    int smashes = 0;
    while (r <= int(smashCost.size()))
    {
        const int c = smashCost[size_t(r - 1)];
        if (t < c)
            return {float(smashes), float(t), float(c)};
        smashes += 1;
        t -= c;
        r += 1;
    }
    return {float(smashes + t / 10), float(t % 10), 10.f};
}

int LayerEggSmash::getGuideStep()
{
    return state().guideStep();
}

void LayerEggSmash::setGuideStep(int step)
{
    state().setGuideStep(step);
}

int LayerEggSmash::getRewardRow()
{
    return configs().get(kRowSlot) == 1 ? 1 : 0;
}

int LayerEggSmash::getSmashCount()
{
    return configs().get(kSmashCountSlot);
}

// Gives -1 both for a k off the board and for a position not drawn yet.
int LayerEggSmash::getSmashReward(int k)
{
    return inBoard(k) ? configs().get(kOrderSlot + k) : -1;
}

bool LayerEggSmash::isRewardCollected(int cell)
{
    return inBoard(cell) && configs().get(kRevealedSlot + cell) != 0;
}

bool LayerEggSmash::isEggBroken(int egg)
{
    return inBoard(egg) && configs().get(kBrokenSlot + egg) != 0;
}

int LayerEggSmash::getFlag()
{
    return configs().get(kFlagSlot);
}

bool LayerEggSmash::isArmed()
{
    return configs().get(kArmedSlot) != 0;
}

int LayerEggSmash::getShopIndex()
{
    return std::max(0, configs().get(kShopSlot));
}

bool LayerEggSmash::isShopTail()
{
    return configs().get(kShopTailSlot) != 0;
}

int LayerEggSmash::getShopPackValue(int pack, int field)
{
    if (field < 0 || field >= kPackFields)
        return 0;
    // Before the tail, positions past the table wrap around: with 25 rows, position 25 shows row 0
    // again.
    pack = std::max(pack, 0);
    if (isShopTail())
        return rewards_2[size_t(pack % int(rewards_2.size()))][size_t(field)];
    const int n = int(rewards.size());
    return rewards[size_t(pack < n ? pack : (pack - n) % n)][size_t(field)];
}

void LayerEggSmash::claimShopPack()
{
    std::vector<int> v = copy();
    v[kShopSlot] = std::max(0, v[kShopSlot]) + 1;
    // The tail starts at 1, not 0, so the sequence continues without a repeat: position 21 showed
    // row 21, and tail position 1 is row 22.
    if (v[kShopSlot] == kShopRestart)
    {
        v[kShopTailSlot] = 1;
        v[kShopSlot] = 1;
    }
    configs().assign(std::move(v));
}

void LayerEggSmash::grantShopPack()
{
    // The position must be read before claimShopPack moves it, or the items of the following pack
    // would be granted. The pairs sit in fields 2..9, hence the limit of four.
    const int pack = getShopIndex();
    const int n = getShopPackValue(pack, 0);
    for (int i = 0; i < n && i < 4; ++i)
        GameItemStore::addCount(GameItem(getShopPackValue(pack, 2 + 2 * i)), getShopPackValue(pack, 3 + 2 * i));
    claimShopPack();
}

int LayerEggSmash::shopProductCode(int price)
{
    switch (price)
    {
    case 299:
        return 113;
    case 499:
        return 114;
    case 699:
        return 115;
    // Price 199 lands here, as does any price not listed above.
    default:
        return 112;
    }
}

void LayerEggSmash::startNextBoardAfterGrandPrize()
{
    std::vector<int> v = copy();
    nextBoardAfterGrandPrize(v);
    configs().assign(std::move(v));
}

bool LayerEggSmash::ensureBoardOrder()
{
    const std::vector<int>& v = configs().values();
    bool allUnset = true;
    bool distinct = true;
    // Bit c is set once cell c has been met, so a repeated cell fails the test just like one out
    // of range.
    int seen = 0;
    for (int k = 0; k < kEggs; ++k)
    {
        const int cell = v[size_t(kOrderSlot + k)];
        allUnset = allUnset && cell == -1;
        if (!inBoard(cell) || (seen & (1 << cell)) != 0)
            distinct = false;
        else
            seen |= 1 << cell;
    }
    const int count = v[kSmashCountSlot];
    const bool countOk = count >= 0 && count <= kEggs;
    const int row = v[kRowSlot];
    if (row != 0 && row != 1)
    {
        ENG_LOGW("egg_smash_config: reward row %d read as 0", row);
        configs().set(kRowSlot, 0);
    }
    if (distinct && countOk)
    {
        // A grand prize claimed but whose next board was never laid lays it now.
        if (!isRewardCollected(0) || pendingCell() >= 0)
            return false;
        // The stage and row must move before the draw, which itself changes neither.
        startNextBoardAfterGrandPrize();
        drawSmashOrder();
        return true;
    }
    // A never-drawn board, all -1 with count 0, is normal and is drawn without a warning.
    if (!allUnset || count != 0)
        ENG_LOGW("egg_smash_config: board order or smash count %d unsound; drawn again", count);
    drawSmashOrder();
    return true;
}

void LayerEggSmash::drawSmashOrder()
{
    int d[9] = {};
    pickDistinctRandom(d, 9, 10);
    const int r = randomInt();
    std::vector<int> v = copy();
    clearBoard(v);
    for (int k = 0; k < 8; ++k)
        v[size_t(kOrderSlot + k)] = d[k];
    // Cell 0 goes ninth or tenth and the last shuffled cell takes the other place, so the grand
    // prize cannot appear in the first eight smashes.
    v[kOrderSlot + 8] = r % 4 == 0 ? 0 : d[8];
    v[kOrderSlot + 9] = r % 4 == 0 ? d[8] : 0;
    configs().assign(std::move(v));
}

int LayerEggSmash::nextRewardCell()
{
    const int count = getSmashCount();
    // Once cell 0 is revealed the board is over, even if one egg is still whole.
    if (count < 0 || count >= kEggs || isRewardCollected(0))
        return -1;
    const int cell = configs().get(kOrderSlot + count);
    return inBoard(cell) ? cell : -1;
}

int LayerEggSmash::wholeEggs()
{
    int n = 0;
    for (int e = 0; e < kEggs; ++e)
        n += isEggBroken(e) ? 0 : 1;
    return n;
}

bool LayerEggSmash::payForSmash()
{
    if (isArmed() || !hasEnoughTickets() || wholeEggs() == 0 || nextRewardCell() < 0 || pendingCell() >= 0)
        return false;
    std::vector<int> v = copy();
    // The payment and the armed mark share one save, so tickets are not taken without the smash
    // they bought being recorded.
    v[kTicketsSlot] = std::max(0, v[kTicketsSlot] - getSmashCost());
    v[kArmedSlot] = 1;
    configs().assign(std::move(v));
    return true;
}

int LayerEggSmash::smashEgg(int egg)
{
    if (!inBoard(egg) || !isArmed() || isEggBroken(egg))
        return -1;
    // The prize depends on how many smashes came before, not on which egg is hit. It must be
    // looked up before the count goes up.
    const int cell = nextRewardCell();
    if (cell < 0)
        return -1;
    std::vector<int> v = copy();
    v[size_t(kBrokenSlot + egg)] = 1;
    v[size_t(kRevealedSlot + cell)] = 1;
    v[kSmashCountSlot] += 1;
    v[kArmedSlot] = 0;
    // Stored one higher because 0 means nothing is pending: cell 0 is kept as 1.
    v[kPendingSlot] = cell + 1;
    configs().assign(std::move(v));
    return cell;
}

int LayerEggSmash::pendingCell()
{
    const int p = configs().get(kPendingSlot) - 1;
    return inBoard(p) ? p : -1;
}

int LayerEggSmash::claimPending()
{
    const int cell = pendingCell();
    std::vector<int> v = copy();
    v[kPendingSlot] = 0;
    // The grand prize ends the board: the claim and the next board go in one save.
    if (cell == 0)
        nextBoardAfterGrandPrize(v);
    configs().assign(std::move(v));
    return cell;
}

int LayerEggSmash::cellItem(int cell)
{
    // Both rows lie end to end in the table: on row 1, cell 3 reads entry 13, which is item 11
    // with a count of 6000.
    return inBoard(cell) ? rewardItems[size_t(getRewardRow() * kEggs + cell)] : -1;
}

int LayerEggSmash::cellCount(int cell)
{
    return inBoard(cell) ? rewardItemsCounts[size_t(getRewardRow() * kEggs + cell)] : 0;
}
