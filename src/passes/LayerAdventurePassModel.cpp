// The adventure pass's model: the 42-slot list, the tables, the task draw, the tier conversions,
// the claims and the stage change. Every writer saves at once; the conversions and claims that
// change several slots write them in one store batch.

#include "src/passes/LayerAdventurePass.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"
#include "src/passes/NodeAdventurePassIcon.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{
using Pass = LayerAdventurePass;

// Positions in the stored list. The last six entries are the first slots of groups: kinds at 10 to
// 12, levels at 13 to 15, counts at 16 to 18, shown counts at 19 to 21, free claims at 22 to 31
// and VIP claims at 32 to 41. Saved lists are read by position, so moving an entry would give
// existing saves another meaning.
enum Slot
{
    kTickets = 0,
    kStage = 1,
    kTierCount = 2,
    kBought = 3,
    kGuide = 4,
    kVip = 5,
    // Points not yet turned into tiers. bankTaskPoints() leaves it equal to kBar, except once
    // stage one is finished, when new points only add up here.
    kBanked = 6,
    kBar = 7,
    kChests = 8,
    kStageOneDone = 9,
    kKind = 10,
    kLevel = 13,
    kCount = 16,
    kShown = 19,
    kFreeClaim = 22,
    kVipClaim = 32,
};

// The static is built on the first call, so code that runs during static initialisation cannot
// meet it unbuilt.
TimedEventState& state()
{
    static TimedEventState s(
        EActivitiesType::AdventurePass, Pass::kWindow, Pass::endTime,
        {.key = Pass::kConfigKey, .count = Pass::kConfigCount, .ticketsSlot = kTickets, .guideSlot = kGuide});
    return s;
}

StarList& configs()
{
    return state().list();
}

int slot(int index)
{
    return configs().get(index);
}

// Negative values are stored as 0, so no setter that goes through here can leave a negative count
// or flag.
void put(int index, int value)
{
    configs().set(index, std::max(0, value));
}

// An index has to pass this before it is added to a group's base: kKind + 3 is slot 13, the level
// of task 0.
bool validSlot(int s)
{
    return s >= 0 && s < Pass::kSlots;
}

// The same guard for the claim groups: kFreeClaim + 10 is slot 32, the VIP claim of tier 0.
bool validTier(int i)
{
    return i >= 0 && i < Pass::kTiers;
}

/// The table index of a slot's task; -1 for a kind or level outside the tables.
int taskIndex(int s)
{
    if (!validSlot(s))
        return -1;
    const int kind = slot(kKind + s);
    const int level = slot(kLevel + s);
    // The kind is checked before it indexes itemDataLevels, and the level against that kind's own
    // number of levels, which keeps the padding zeros of the two-level kinds out of reach.
    if (kind < 0 || kind >= Pass::kKinds || level < 0 || level >= Pass::itemDataLevels[size_t(kind)])
        return -1;
    // Each kind owns three entries: kind 8 at level 2 gives 26, which is a target of 4000 and a
    // reward of 120 points.
    return kind * 3 + level;
}

/// The threshold from tier count t in the stage (index 0 or 1); the count clamped to the table.
int thresholdAt(int stageIndex, int t)
{
    // Past count 9 in stage 2 each further fill costs 1000, however high the count grows.
    if (stageIndex == 1 && t > 9)
        return 1000;
    // Eleven entries per stage: stage 2 with count 3 reads entry 14, which is 150.
    return Pass::itemDataTotalCollectCount[size_t(stageIndex * 11 + std::clamp(t, 0, 10))];
}

// Draws a level from 0 to the kind's last one. The kind is not checked here, so callers pass one
// that came from drawTaskKind().
int levelOf(int kind)
{
    const int levels = Pass::itemDataLevels[size_t(kind)];
    return eng::random::next() % levels;
}

} // namespace

// --- tables ---------------------------------------------------------------------------------------

const std::array<int, 39> LayerAdventurePass::itemData = {
    1, 3, 5,  5, 10,   20,   20,   40, 0,   20, 40, 0,   20, 40, 0, 20, 40, 0, 3, 6,
    0, 6, 12, 0, 1000, 2000, 4000, 50, 100, 0,  50, 100, 0,  1,  2, 3,  1,  2, 3,
};
// Points for finishing a task, laid out like itemData: three entries per kind, with a 0 where a
// kind has only two levels.
const std::array<int, 39> LayerAdventurePass::itemDataRewards = {
    10, 30, 50, 20, 40, 60, 30,  60, 0,  30, 60, 0,  30, 60, 0,  30,  60, 0,  30, 60,
    0,  30, 60, 0,  30, 60, 120, 30, 60, 0,  30, 60, 0,  40, 80, 120, 15, 30, 45,
};
const std::array<int, LayerAdventurePass::kKinds> LayerAdventurePass::itemDataLevels = {3, 3, 2, 2, 2, 2, 2,
                                                                                        2, 3, 2, 2, 3, 3};
// One entry per existing kind and level, without padding: the levels in itemDataLevels add up to
// 31, and getTaskTextIndex() yields 0 to 30 in the same packed order.
const std::array<int, 31> LayerAdventurePass::itemDataTextWrap = {2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1,
                                                                  2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
const std::array<int, 22> LayerAdventurePass::itemDataTotalCollectCount = {
    0, 20, 40, 60, 90, 120, 150, 180, 200, 200, 1000, 0, 50, 100, 150, 200, 250, 300, 350, 400, 600, 1000,
};
// Item ids of the free track in stage 1, paired by tier with the counts that follow: tier 0 gives
// 1000 of item 11.
const std::array<int, LayerAdventurePass::kTiers> LayerAdventurePass::normalRewards_1 = {11, 7, 2,  8,  11,
                                                                                         9,  2, 10, 11, 1};
const std::array<int, LayerAdventurePass::kTiers> LayerAdventurePass::normalRewardsCount_1 = {1000, 10, 1,  10,   1000,
                                                                                              10,   1,  10, 2000, 1};
const std::array<int, LayerAdventurePass::kTiers> LayerAdventurePass::normalRewards_2 = {11, 7, 2,  8,  11,
                                                                                         9,  2, 10, 11, 0};
const std::array<int, LayerAdventurePass::kTiers> LayerAdventurePass::normalRewardsCount_2 = {2000, 15, 2,  15,   2000,
                                                                                              15,   2,  15, 4000, 1};
const std::array<int, LayerAdventurePass::kTiers> LayerAdventurePass::vipRewards = {11, 3, 1, 4, 11, 5, 1, 6, 11, 0};
// The amounts for stage 1; getVipRewardCount() multiplies them by the stage, so tier 0 gives 5000
// and then 10000.
const std::array<int, LayerAdventurePass::kTiers> LayerAdventurePass::vipRewardsCount = {5000, 2, 1, 2,     5000,
                                                                                         2,    1, 2, 10000, 1};
const std::array<int, 7> LayerAdventurePass::vipBuyRewards = {11, 0, 1, 3, 4, 5, 6};
const std::array<int, 7> LayerAdventurePass::vipBuyRewardsCount = {20000, 1, 2, 2, 2, 2, 2};
const std::array<int, 4> LayerAdventurePass::bonusRewards = {11, 0, 5, 1};
const std::array<const char*, LayerAdventurePass::kKinds> LayerAdventurePass::taskIcons = {
    "shape/street/metadata/mani_channel.png",  "shape/street/metadata/mani_object.png",
    "shape/street/metadata/mani_shortest.png", "shape/street/metadata/mani_middle.png",
    "shape/street/metadata/mani_dad.png",      "shape/street/metadata/mani_plus.png",
    "shape/street/metadata/mani_mother.png",   "shape/street/metadata/mani_splitter.png",
    "shape/street/metadata/mani_each.png",     "shape/street/metadata/mani_how.png",
    "shape/street/metadata/mani_cost.png",     "shape/street/metadata/mani_beginning.png",
    "shape/street/metadata/mani_police.png",
};

int LayerAdventurePass::endTime = 0;
// -1 means not read yet: getRefreshSecondsLeft() then takes the time from the store and keeps it
// here.
int LayerAdventurePass::endRefreshTime = -1;
std::array<int, LayerAdventurePass::kSlots> LayerAdventurePass::tempAddCount_2{};

// --- event pattern --------------------------------------------------------------------------------

int LayerAdventurePass::getSecondsLeft()
{
    return state().secondsLeft();
}

// Starts a run with 2 tickets, stage 1 and tier count 1, which leaves tier 0 open at once. The
// tasks get kinds 0, 1 and 2 (the 0 comes from the fill), so they are distinct before any draw.
void LayerAdventurePass::resetProgress()
{
    std::vector<int> fresh(kConfigCount, 0);
    fresh[kTickets] = 2;
    fresh[kStage] = 1;
    fresh[kTierCount] = 1;
    fresh[kKind + 1] = 1;
    fresh[kKind + 2] = 2;
    state().restart(std::move(fresh));
}

void LayerAdventurePass::reset()
{
    configs().values(); // the guide step of the stored list survives the run
    resetProgress();
}

bool LayerAdventurePass::isActiveTask(AdventurePassType kind)
{
    for (int s = 0; s < kSlots; ++s)
        if (slot(kKind + s) == int(kind))
            return true;
    return false;
}

// Adds to the icon's in-memory counters, not to the stored list. A kind held by no slot changes
// nothing.
void LayerAdventurePass::addTaskProgress(AdventurePassType kind, int n)
{
    for (int s = 0; s < kSlots; ++s)
        if (slot(kKind + s) == int(kind))
            NodeAdventurePassIcon::tempAddCount[size_t(s)] += n;
}

void LayerAdventurePass::clearTaskProgress()
{
    NodeAdventurePassIcon::tempAddCount.fill(0);
}

// Entry point for game events: a report counts only with a positive amount, while the event runs,
// and if one of the three slots holds the kind.
void LayerAdventurePass::reportTask(AdventurePassType kind, int n)
{
    if (n <= 0 || getSecondsLeft() <= 0 || !isActiveTask(kind))
        return;
    addTaskProgress(kind, n);
}

// A suit feeds two kinds, its own and that of its pair: suit 2 reports both PlaySuit2 and
// PlaySuits23.
void LayerAdventurePass::reportSuitPlayed(int suit)
{
    if (suit < 0 || suit > 3)
        return;
    static constexpr AdventurePassType kSuit[4] = {AdventurePassType::PlaySuit0, AdventurePassType::PlaySuit1,
                                                   AdventurePassType::PlaySuit2, AdventurePassType::PlaySuit3};
    static constexpr AdventurePassType kColour[4] = {AdventurePassType::PlaySuits01, AdventurePassType::PlaySuits01,
                                                     AdventurePassType::PlaySuits23, AdventurePassType::PlaySuits23};
    reportTask(kSuit[suit]);
    reportTask(kColour[suit]);
}

// --- slots ----------------------------------------------------------------------------------------

void LayerAdventurePass::setBuy(int v)
{
    put(kBought, v);
}

void LayerAdventurePass::setVipIndex(int v)
{
    put(kVip, v);
}

int LayerAdventurePass::getGuideStep()
{
    return state().guideStep();
}

void LayerAdventurePass::setGuideStep(int v)
{
    state().setGuideStep(v);
}

int LayerAdventurePass::getTicketCount()
{
    return state().tickets();
}

void LayerAdventurePass::addTickets(int n)
{
    state().addTickets(n);
}

int LayerAdventurePass::getStage()
{
    // A never-reset list has stage 0, and a damaged one anything: both read as stage 1.
    return slot(kStage) == 2 ? 2 : 1;
}

void LayerAdventurePass::nextStage()
{
    put(kStage, getStage() + 1);
}

int LayerAdventurePass::getTierCount()
{
    return slot(kTierCount);
}

void LayerAdventurePass::setTierCount(int v)
{
    put(kTierCount, v);
}

bool LayerAdventurePass::isBought()
{
    return slot(kBought) != 0;
}

int LayerAdventurePass::getVipIndex()
{
    return slot(kVip);
}

int LayerAdventurePass::getBankedPoints()
{
    return slot(kBanked);
}

int LayerAdventurePass::getBarPoints()
{
    return slot(kBar);
}

void LayerAdventurePass::setBarPoints(int v)
{
    put(kBar, v);
}

int LayerAdventurePass::getBonusChests()
{
    return slot(kChests);
}

bool LayerAdventurePass::isStageOneFinished()
{
    return slot(kStageOneDone) != 0;
}

int LayerAdventurePass::getTaskKind(int s)
{
    return validSlot(s) ? slot(kKind + s) : 0;
}

void LayerAdventurePass::setTaskKind(int s, int v)
{
    if (validSlot(s))
        put(kKind + s, v);
}

int LayerAdventurePass::getTaskCount(int s)
{
    return validSlot(s) ? slot(kCount + s) : 0;
}

void LayerAdventurePass::setTaskCount(int s, int v)
{
    if (validSlot(s))
        put(kCount + s, v);
}

int LayerAdventurePass::getTaskShownCount(int s)
{
    return validSlot(s) ? slot(kShown + s) : 0;
}

void LayerAdventurePass::setTaskShownCount(int s, int v)
{
    if (validSlot(s))
        put(kShown + s, v);
}

// A tier out of range reads as not claimed, so false alone does not mean claimable; claimTier()
// asks isTierUnlocked() first.
bool LayerAdventurePass::isFreeClaimed(int i)
{
    return validTier(i) && slot(kFreeClaim + i) != 0;
}

void LayerAdventurePass::setFreeClaimed(int i, int v)
{
    if (validTier(i))
        put(kFreeClaim + i, v);
}

bool LayerAdventurePass::isVipClaimed(int i)
{
    return validTier(i) && slot(kVipClaim + i) != 0;
}

void LayerAdventurePass::setVipClaimed(int i, int v)
{
    if (validTier(i))
        put(kVipClaim + i, v);
}

int LayerAdventurePass::getConfig(int index)
{
    return configs().get(index);
}

void LayerAdventurePass::loadConfig()
{
    configs().load();
}

void LayerAdventurePass::saveConfig()
{
    configs().save();
}

void LayerAdventurePass::unloadConfig()
{
    configs().unload();
    // The cached time goes with the list, so the next read takes it from the store again.
    endRefreshTime = -1;
}

// --- derived --------------------------------------------------------------------------------------

int LayerAdventurePass::getTaskTarget(int s)
{
    const int index = taskIndex(s);
    return index < 0 ? 0 : itemData[size_t(index)];
}

int LayerAdventurePass::getTaskPoints(int s)
{
    const int index = taskIndex(s);
    return index < 0 ? 0 : itemDataRewards[size_t(index)];
}

// Packs kind and level without the padding that taskIndex() has: kind 3 at level 0 is 3 + 3 + 2 =
// 8 here but 9 in the tables. A slot with no valid task gives 0, the same index as kind 0 at level
// 0.
int LayerAdventurePass::getTaskTextIndex(int s)
{
    if (taskIndex(s) < 0)
        return 0;
    const int kind = slot(kKind + s);
    int below = 0;
    for (int k = 0; k < kind; ++k)
        below += itemDataLevels[size_t(k)];
    return below + slot(kLevel + s);
}

std::string LayerAdventurePass::getTaskIcon(int s)
{
    const int kind = getTaskKind(s);
    return kind >= 0 && kind < kKinds ? taskIcons[size_t(kind)] : "";
}

GameItem LayerAdventurePass::getFreeRewardItem(int i)
{
    if (!validTier(i))
        return GameItem::None;
    return toGameItem(getStage() == 2 ? normalRewards_2[size_t(i)] : normalRewards_1[size_t(i)]);
}

int LayerAdventurePass::getFreeRewardCount(int i)
{
    if (!validTier(i))
        return 0;
    return getStage() == 2 ? normalRewardsCount_2[size_t(i)] : normalRewardsCount_1[size_t(i)];
}

GameItem LayerAdventurePass::getVipRewardItem(int i)
{
    return validTier(i) ? toGameItem(vipRewards[size_t(i)]) : GameItem::None;
}

int LayerAdventurePass::getVipRewardCount(int i)
{
    return validTier(i) ? getStage() * vipRewardsCount[size_t(i)] : 0;
}

int LayerAdventurePass::getTierThreshold()
{
    return thresholdAt(stageIndex(), getTierCount());
}

// The tier count is the number of open tiers: at 3, tiers 0 to 2 pass. A count below 1 lets each
// valid tier pass.
bool LayerAdventurePass::isTierUnlocked(int i)
{
    const int t = getTierCount();
    return validTier(i) && (t < 1 || i < t);
}

// Counts single rewards, not tiers. With VIP, tier count 3, nothing claimed and 2 chests it is 3 +
// 3 + 2 = 8; without VIP the same state gives 3.
int LayerAdventurePass::getClaimableCount()
{
    const bool vip = hasVip();
    int count = 0;
    for (int i = 0; i < kTiers; ++i)
    {
        if (!isTierUnlocked(i))
            continue;
        count += isFreeClaimed(i) ? 0 : 1;
        if (vip)
            count += isVipClaimed(i) ? 0 : 1;
    }
    if (vip && getBonusChests() > 0)
        count += getBonusChests();
    return count;
}

int LayerAdventurePass::getRefreshSecondsLeft()
{
    if (endRefreshTime == -1)
    {
        const double stored = eng::KeyValueStore::shared().getDouble(kRefreshKey, 0.0);
        // A stored value that does not fit an int, NaN included, becomes 0, because converting it
        // would be undefined behaviour.
        endRefreshTime = stored >= 0 && stored < 2147483647.0 ? int(stored) : 0;
    }
    const long long left = static_cast<long long>(endRefreshTime) - getGameTime();
    // A wait longer than a full task period, as after the clock was set back, counts as run out,
    // just like a time already past; both give -1.
    return left > 0 && left <= kTaskSeconds ? int(left) : -1;
}

std::string LayerAdventurePass::getTierPicture(bool b)
{
    if (getStage() == 2)
        return b ? "shape/street/isolation/mani_protocol.png" : "shape/street/isolation/mani_lady.png";
    return b ? "shape/street/isolation/mani_globe.png" : "shape/street/isolation/mani_mutex.png";
}

// --- operations -----------------------------------------------------------------------------------

int LayerAdventurePass::drawTaskKind(int s)
{
    const int r = eng::random::next();
    // The kinds of the other two slots are left out of the draw, while the slot's own kind stays
    // in, so a redraw can return the same kind. With two distinct valid kinds elsewhere, eleven of
    // the thirteen remain.
    int others[2] = {-1, -1};
    int k = 0;
    for (int o = 0; o < kSlots; ++o)
        if (o != s)
            others[k++] = slot(kKind + o);
    std::vector<int> candidates;
    for (int kind = 0; kind < kKinds; ++kind)
        if (kind != others[0] && kind != others[1])
            candidates.push_back(kind);
    // Two damaged slots of one kind (or outside the kinds) leave more than eleven; the draw still
    // picks one of the candidates.
    return candidates[size_t(r) % candidates.size()];
}

// Starts a new task period: sets the next refresh time, restarts the run and draws all three
// tasks.
void LayerAdventurePass::redrawPassTasks()
{
    eng::KeyValueStore::Batch batch;
    // Without this, getRefreshSecondsLeft() would go on using the old time it has cached.
    endRefreshTime = -1;
    eng::KeyValueStore::shared().setDouble(kRefreshKey, double(getGameTime()) + kTaskSeconds);
    // Has to come before the draws, since it replaces the list they write into.
    resetProgress();
    // New tasks start from nothing: progress counted for the old ones is not carried over.
    clearTaskProgress();
    // Each draw sees the new kinds of earlier slots and the starting kinds of later ones, so the
    // three end up distinct: slot 0 avoids 1 and 2, slot 1 avoids slot 0's new kind and 2.
    for (int s = 0; s < kSlots; ++s)
    {
        const int kind = drawTaskKind(s);
        put(kKind + s, kind);
        put(kLevel + s, levelOf(kind));
    }
    if (!batch.commit())
        ENG_LOGE("adventure pass: the new tasks could not be written");
}

// Clears the stored count, the shown count and the pending in-memory count together; a pending
// count left behind would be credited to the slot's next task.
void LayerAdventurePass::clearTaskCounts(int s)
{
    if (!validSlot(s))
        return;
    put(kCount + s, 0);
    put(kShown + s, 0);
    NodeAdventurePassIcon::tempAddCount[size_t(s)] = 0;
}

// Replaces one task only; the other slots, the tiers and the refresh time stay as they are.
void LayerAdventurePass::redrawTask(int s)
{
    if (!validSlot(s))
        return;
    eng::KeyValueStore::Batch batch;
    clearTaskCounts(s);
    const int kind = drawTaskKind(s);
    put(kKind + s, kind);
    put(kLevel + s, levelOf(kind));
    if (!batch.commit())
        ENG_LOGE("adventure pass: the new task of slot %d could not be written", s);
}

// Turns the banked points into tiers in one go, without the steps that bankTaskPoints() returns.
// Stage 1, count 1 and 70 banked: 20 and 40 are paid, 10 is less than 60, so the count becomes 3
// with 10 left in both kBanked and kBar.
void LayerAdventurePass::convertTierPoints()
{
    const int index = stageIndex();
    int t = slot(kBanked);
    int count = getTierCount();
    int k = 0;
    // The loop goes on after a threshold it cannot pay, which is harmless as thresholds do not
    // fall from one tier to the next. Counts past 9 are not converted here.
    for (int u = std::max(count, 0); u <= 9; ++u)
    {
        const int v = thresholdAt(index, u);
        if (t >= v)
        {
            t -= v;
            ++k;
        }
    }
    count += k;
    eng::KeyValueStore::Batch batch;
    put(kTierCount, count);
    put(kBanked, t);
    put(kBar, t);
    // Count 10 in stage 1 means its last tier is open, and from then on bankTaskPoints() stops
    // filling the bar.
    if (index == 0 && count >= 10)
        put(kStageOneDone, 1);
    batch.commit();
}

// Adds points and returns one step for each stretch of the bar, for the layer to animate. Stage 1,
// count 1, bar 10 and 60 points: 10 to 20 of 20, 0 to 40 of 40, then 0 to 10 of 60, ending at
// count 3 with bar 10. Zero or negative points change nothing.
std::vector<LayerAdventurePass::TierStep> LayerAdventurePass::bankTaskPoints(int points)
{
    std::vector<TierStep> steps;
    if (points <= 0)
        return steps;
    const int index = stageIndex();
    eng::KeyValueStore::Batch batch;
    // Written before the check for a finished stage one, where the points are kept but no step is
    // made.
    put(kBanked, slot(kBanked) + points);
    if (index == 0 && isStageOneFinished())
    {
        batch.commit();
        return steps;
    }
    // The whole conversion is written with the banked points, so a layer that leaves during the
    // bar's animation loses no tier and no chest, and none is counted twice.
    int count = std::max(getTierCount(), 0);
    int bar = slot(kBar);
    int a = points;
    while (a >= 1)
    {
        const int c = thresholdAt(index, count);
        const int b = bar + a;
        // In order: the count before the fill, the bar's start, its end capped at the threshold,
        // the threshold, and whether the bar got full.
        TierStep step{count, bar, std::min(b, c), c, b >= c};
        steps.push_back(step);
        if (b < c)
        {
            bar = b;
            break;
        }
        const int old = count;
        ++count;
        a = b - c;
        bar = 0;
        // Filling the bar at count 9 ends stage 1: the count stops at 10, and points beyond the
        // threshold are dropped by a = 0.
        if (index == 0 && old >= 9)
        {
            count = 10;
            put(kStageOneDone, 1);
            a = 0;
        }
        // In stage 2 the fill that raises the count from 9 to 10 opens the last tier; each later
        // one, at 1000 points, adds a bonus chest instead.
        if (index == 1 && count >= 11)
            put(kChests, slot(kChests) + 1);
    }
    put(kTierCount, count);
    put(kBar, bar);
    // Only the rest stays banked; keeping the full sum would let convertTierPoints() pay for the
    // same tiers again.
    put(kBanked, bar);
    if (!batch.commit())
    {
        ENG_LOGE("adventure pass: the task points could not be written");
        // No steps on a failed write, so the caller has no progress to animate that was not saved.
        return {};
    }
    return steps;
}

// Moves to stage 2 once both tracks of all ten tiers are claimed, and returns true just for that
// move; in stage 2 it returns false and changes nothing.
bool LayerAdventurePass::checkStageComplete()
{
    for (int i = 0; i < kTiers; ++i)
        if (!isFreeClaimed(i) || !isVipClaimed(i))
            return false;
    if (getStage() != 1)
        return false;
    eng::KeyValueStore::Batch batch;
    put(kStage, 2);
    put(kStageOneDone, 0);
    put(kBanked, 0);
    // Count 1 opens tier 0 right away, as at the start of a run.
    put(kTierCount, 1);
    put(kVip, 0);
    // The claim flags are shared by both stages, so they must be cleared before the stage 2
    // rewards can be taken. Tickets, tasks, chests and kBought are left alone.
    for (int i = 0; i < kTiers; ++i)
    {
        put(kFreeClaim + i, 0);
        put(kVipClaim + i, 0);
    }
    if (!batch.commit())
        ENG_LOGE("adventure pass: stage 2 could not be written");
    return true;
}

// Marks each open, unclaimed reward as taken and returns the sums by item id; paying them is the
// caller's job, best in the same batch as the marks. Stage 1 with VIP, count 3 and nothing
// claimed: item 11 gets 5000 + 1000 = 6000, and items 1, 2, 3 and 7 get 1, 1, 2 and 10.
std::map<int, int> LayerAdventurePass::claimAllTiers()
{
    std::map<int, int> sums;
    const bool vip = hasVip();
    for (int i = 0; i < kTiers; ++i)
    {
        if (!isTierUnlocked(i))
            continue;
        if (vip && !isVipClaimed(i))
        {
            setVipClaimed(i, 1);
            sums[toInt(getVipRewardItem(i))] += getVipRewardCount(i);
        }
        if (!isFreeClaimed(i))
        {
            setFreeClaimed(i, 1);
            sums[toInt(getFreeRewardItem(i))] += getFreeRewardCount(i);
        }
    }
    return sums;
}

// Marks one reward as taken without paying it; true tells the caller to pay. A locked tier, a VIP
// claim without VIP or a repeated claim returns false and writes nothing.
bool LayerAdventurePass::claimTier(int i, bool vip)
{
    if (!isTierUnlocked(i) || (vip && !hasVip()))
        return false;
    if (vip ? isVipClaimed(i) : isFreeClaimed(i))
        return false;
    if (vip)
        setVipClaimed(i, 1);
    else
        setFreeClaimed(i, 1);
    return true;
}

// Takes one chest and returns its prize for the caller to pay; with no chest it returns None and
// count 0 and leaves the list alone.
Item LayerAdventurePass::openBonusChest()
{
    if (getBonusChests() < 1)
        return {GameItem::None, 0};
    configs().addFloored(kChests, -1);
    const int k = eng::random::next() % 4;
    // One of four entries is drawn: the first is item 11 with 15000, the other three come in twos.
    return {toGameItem(bonusRewards[size_t(k)]), k == 0 ? 15000 : 2};
}
