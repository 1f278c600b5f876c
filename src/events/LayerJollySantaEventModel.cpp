// The Jolly Santa event's model: its stored list, clock, tables, purchase lock and series.

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/OwedPurchases.h"
#include "src/core/StringTable.h"
#include "src/core/TimedEventState.h"
#include "src/events/LayerJollySantaEvent.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{

using J = LayerJollySantaEvent;

// A function-local static, built on the first call and shared by every later one, so the list,
// clock, tickets and guide step used below all belong to one object.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::JollySanta, J::kWindow, J::endTime,
                             {.key = "jolly_santa_config",
                              .count = J::kConfigCount,
                              .ticketsSlot = J::kTicketsSlot,
                              .guideSlot = J::kGuideSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

/// Entry i read within lo..hi; a stored value outside is logged once per read and clamped.
int clamped(int index, int lo, int hi)
{
    // Only the returned value is clamped; the entry itself keeps what it holds. With a range of 0
    // to 4, a stored 7 is logged and read as 4, and a stored -1 as 0.
    const int v = configs().get(index);
    if (v >= lo && v <= hi)
        return v;
    ENG_LOGW("jolly_santa_config[%d] = %d read as %d", index, v, std::clamp(v, lo, hi));
    return std::clamp(v, lo, hi);
}

} // namespace

int LayerJollySantaEvent::endTime = 0;
// Cached end of the purchase lock. -1 means not read yet and sends the next getDoorEndTime to the
// store; 0 is a real value, meaning no lock was ever written.
int LayerJollySantaEvent::endDoorTime = -1;
bool LayerJollySantaEvent::checkLevelReward = false;

void LayerJollySantaEvent::loadConfig()
{
    configs().load();
}

void LayerJollySantaEvent::saveConfig()
{
    configs().save();
}

void LayerJollySantaEvent::unloadConfig()
{
    configs().unload();
    endDoorTime = -1;
}

int LayerJollySantaEvent::config(int index)
{
    return configs().get(index);
}

int LayerJollySantaEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerJollySantaEvent::reset()
{
    state().restart({2, 1, 0, 0, 0, 0, 0, 0});
}

int LayerJollySantaEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerJollySantaEvent::setGuideStep(int step)
{
    state().setGuideStep(step);
}

int LayerJollySantaEvent::getTickets()
{
    return state().tickets();
}

void LayerJollySantaEvent::addTickets(int n)
{
    state().addTickets(n);
}

int LayerJollySantaEvent::getRunCost()
{
    const int k = configs().get(kSeriesSlot);
    return k >= 0 && k < int(JollySantaRunCost.size()) ? JollySantaRunCost[size_t(k)] : 1;
}

bool LayerJollySantaEvent::hasEnoughTickets()
{
    return getTickets() >= getRunCost();
}

// Works on a local copy of the ticket count and writes nothing back. Each affordable run takes its
// cost off that copy and moves one entry along the table, until an entry costs more than what is
// left.
LayerJollySantaEvent::TicketPlays LayerJollySantaEvent::getTicketPlays()
{
    TicketPlays plays{0, 1, 0};
    int n = getTickets();
    // A missing or zero counter starts the walk at the table's first entry, not before it.
    int k = std::max(configs().get(kSeriesSlot), 1);
    while (k <= int(JollySantaRunCost.size()))
    {
        const int c = JollySantaRunCost[size_t(k - 1)];
        if (n < c)
        {
            plays.nextCost = float(c);
            break;
        }
        plays.runs += 1;
        n -= c;
        ++k;
    }
    // nextCost is still 0 when the walk passed the table's end without a break. From there a run
    // costs one ticket, so 5 tickets left over add 5 runs.
    if (plays.nextCost == 0)
    {
        plays.runs += float(n);
        plays.nextCost = 1;
    }
    return plays;
}

int LayerJollySantaEvent::getGiftCount()
{
    return clamped(kGiftsSlot, 0, kGifts);
}

int LayerJollySantaEvent::getShownGiftCount()
{
    return clamped(kShownSlot, 0, kGifts);
}

int LayerJollySantaEvent::getSteps()
{
    return clamped(kStepsSlot, 0, kSteps);
}

int LayerJollySantaEvent::getPendingCoins()
{
    return std::max(0, configs().get(kCoinsSlot));
}

int LayerJollySantaEvent::getSeries()
{
    return clamped(kSeriesSlot, 1, kSeriesLength);
}

void LayerJollySantaEvent::addGiftCount(int n)
{
    // Adds to the clamped count, not the raw entry, so an out-of-range stored value cannot skew
    // the sum. At kGifts - 1, adding 3 stores kGifts.
    configs().set(kGiftsSlot, std::clamp(getGiftCount() + n, 0, kGifts));
}

void LayerJollySantaEvent::addBoughtCount(int n)
{
    configs().addFloored(kBoughtSlot, n);
}

void LayerJollySantaEvent::markGiftsShown()
{
    configs().set(kShownSlot, getGiftCount());
}

void LayerJollySantaEvent::setSteps(int steps)
{
    configs().set(kStepsSlot, std::clamp(steps, 0, kSteps));
}

void LayerJollySantaEvent::addPendingCoins(int n)
{
    configs().addFloored(kCoinsSlot, n);
}

void LayerJollySantaEvent::clearPendingCoins()
{
    configs().set(kCoinsSlot, 0);
}

// Edits a copy of the list and hands it back in one assign, so the climb's entries change
// together. The loop relies on the slots from kGiftsSlot to kBoughtSlot being adjacent; a slot
// added between them is zeroed too.
void LayerJollySantaEvent::resetClimb()
{
    std::vector<int> v = configs().values();
    v[kSeriesSlot] = 1;
    for (int i = kGiftsSlot; i <= kBoughtSlot; ++i)
        v[size_t(i)] = 0;
    configs().assign(std::move(v));
}

std::vector<Item> LayerJollySantaEvent::shopPack(int tier)
{
    const int c = std::clamp(tier, 0, kTiers - 1);
    std::vector<Item> pack;
    // Empty columns are skipped, so an item's place in the pack equals its table column only when
    // no earlier column is empty.
    for (int j = 0; j < kPackColumns; ++j)
        if (shopRewardItems[c][j] != GameItem::None && shopRewardItemsCount[c][j] > 0)
            pack.push_back({shopRewardItems[c][j], shopRewardItemsCount[c][j]});
    return pack;
}

int LayerJollySantaEvent::getDoorEndTime()
{
    if (endDoorTime == -1)
        endDoorTime = eng::KeyValueStore::shared().getInt(kDoorKey, 0);
    return endDoorTime;
}

int LayerJollySantaEvent::doorSecondsLeft()
{
    const int left = getDoorEndTime() - getGameTime();
    // A lock further off than its full length cannot be genuine, for instance after the clock was
    // set back, and counts as no lock. With an end of 1000, time 940 gives 60, and time 1000 gives
    // -1.
    return left > 0 && left <= kDoorLockSeconds ? left : -1;
}

void LayerJollySantaEvent::writeDoorEnd(int end)
{
    eng::KeyValueStore::shared().setInt(kDoorKey, end);
    // The cache is dropped, not set to end, so the next read returns what the store really holds.
    endDoorTime = -1;
}

// Moves the series on by one claim. It opens no batch itself: callers hold one open around both
// the pack's payment and this call, so the two are written together.
LayerJollySantaEvent::PackClaim LayerJollySantaEvent::countPackClaim()
{
    PackClaim claim;
    claim.counted = true;
    // With a series length of 3, a stored 1 becomes 2 and reports level 1, and a stored 2 becomes
    // 3 and reports level 2. A stored 3 gives 4, past the end, and takes the bonus path below.
    const int series = getSeries() + 1;
    if (series <= kSeriesLength)
    {
        configs().set(kSeriesSlot, series);
        claim.level = series - 1;
        return claim;
    }
    // The third claim: the bonus, with the coins of a run still under way, then the lock and a
    // fresh tower, all in the claim's batch.
    claim.level = kSeriesLength;
    claim.bonus = true;
    claim.bonusCoins = getPendingCoins();
    GameItemStore::grantItem(kBonus);
    if (claim.bonusCoins > 0)
        GameItemStore::grantItem(GameItem::Coins, claim.bonusCoins);
    writeDoorEnd(getGameTime() + kDoorLockSeconds);
    resetClimb();
    return claim;
}

// Pays each owed pack in a batch of its own, so a failure leaves the packs already paid untouched.
// Returns how many were written.
int LayerJollySantaEvent::payUnclaimedPacks(eng::Node* scene)
{
    int paid = 0;
    while (OwedPurchases::hasUnclaimed(kProduct))
    {
        OwedPurchases::Claim claim = OwedPurchases::take(kProduct);
        // Without this break, a pack reported as unclaimed that cannot be taken would keep the
        // loop running forever.
        if (!claim.holds())
            break;
        ENG_LOGI("product 72: pack %d had no popup to claim it; paid now", claim.pack().id);
        eng::KeyValueStore::Batch batch;
        claim.collect();
        const PackClaim counted = countPackClaim();
        if (!batch.commit())
        {
            ENG_LOGE("product 72: the pack and its count could not be written; it stays owed");
            break;
        }
        ++paid;
        // The board is told only after the commit, so its bar does not show a claim that was not
        // written. With no board on the scene the pack is still paid.
        if (LayerJollySantaEvent* board = findBoard(scene))
            board->advancePurchaseBar(counted);
    }
    return paid;
}

LayerJollySantaEvent* LayerJollySantaEvent::findBoard(const eng::Node* scene)
{
    if (!scene)
        scene = eng::Stage::instance().runningScene();
    return scene ? scene->childAs<LayerJollySantaEvent>(getTableString(kNameEntry)) : nullptr;
}
