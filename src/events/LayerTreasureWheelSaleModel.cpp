// The treasure wheel sale's model: the run's keys, the elite list and the slot draw.

#include "src/events/LayerTreasureWheelSale.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using S = LayerTreasureWheelSale;

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

std::vector<int> eliteFields()
{
    return StarList::parse(store().getString(S::kEliteKey), 0).values;
}

int drawSlot()
{
    return eng::random::next() % S::kSlots;
}

/// The run's clock; the rest of its state is under single keys.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::TreasureWheel, S::kWindow, S::endTime);
    return s;
}

} // namespace

int LayerTreasureWheelSale::endTime = -1;
int LayerTreasureWheelSale::rewardIndexLeft = 0;
int LayerTreasureWheelSale::rewardIndexRight = 0;

int LayerTreasureWheelSale::getSecondsLeft()
{
    return state().secondsLeft();
}

bool LayerTreasureWheelSale::shouldShowPopup()
{
    return getSecondsLeft() >= 1 && store().getInt(kCanShowKey, 0) == 0;
}

void LayerTreasureWheelSale::markPopupShown()
{
    store().setInt(kCanShowKey, 1);
}

void LayerTreasureWheelSale::reset()
{
    EventScheduler::setEventEndTime(EActivitiesType::TreasureWheel, int(getGameTime()) + kWindow);
    endTime = EventScheduler::getEventEndTime(EActivitiesType::TreasureWheel);
    store().setInt(kBoughtKey, 0);
    store().setString(kEliteKey, "");
    store().setInt(kBoughtTimesKey, 0);
}

bool LayerTreasureWheelSale::isBought()
{
    return unspentSpins() != 0;
}

int LayerTreasureWheelSale::unspentSpins()
{
    // A damaged negative count reads as none.
    return std::max(store().getInt(kBoughtKey, 0), 0);
}

void LayerTreasureWheelSale::setBought(bool b)
{
    if (!b)
    {
        store().setInt(kBoughtKey, 0);
        return;
    }
    // Each purchase is its own spin: a second purchase before the spin is kept, not folded in.
    store().setInt(kBoughtTimesKey, getBoughtTimes() + 1);
    store().setInt(kBoughtKey, unspentSpins() + 1);
}

void LayerTreasureWheelSale::spendSpin()
{
    store().setInt(kBoughtKey, std::max(unspentSpins() - 1, 0));
}

int LayerTreasureWheelSale::getBoughtTimes()
{
    return store().getInt(kBoughtTimesKey, 0);
}

int LayerTreasureWheelSale::spinPurchaseNumber()
{
    return std::max(getBoughtTimes() - unspentSpins() + 1, 1);
}

bool LayerTreasureWheelSale::isEliteSlot(int i)
{
    if (i == 0)
        return true;
    if (!validSlot(i))
        return false;
    const std::vector<int> fields = eliteFields();
    return size_t(i) < fields.size() && fields[size_t(i)] != 0;
}

int LayerTreasureWheelSale::countEliteSlots()
{
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        n += isEliteSlot(i) ? 1 : 0;
    return n;
}

void LayerTreasureWheelSale::markEliteSlot(int n)
{
    const std::vector<int> old = eliteFields();
    std::string joined;
    for (int i = 0; i < kSlots; ++i)
    {
        if (i > 0)
            joined += '*';
        const int field = i == n ? 1 : size_t(i) < old.size() ? old[size_t(i)] : 0;
        joined += std::to_string(field);
    }
    store().setString(kEliteKey, joined);
}

int LayerTreasureWheelSale::getRewardCoins()
{
    return validSlot(rewardIndexLeft) ? rewardCoinsCount[size_t(rewardIndexLeft)] : kFallbackCoins;
}

int LayerTreasureWheelSale::getRewardBoosterCount()
{
    if (!validSlot(rewardIndexRight))
        return kFallbackBoosters;
    return isEliteSlot(rewardIndexRight) ? kEliteBoosters : rewardBoosterCount[size_t(rewardIndexRight)];
}

int LayerTreasureWheelSale::chooseRightSlot(int b)
{
    if (b >= 5)
        return drawSlot();
    // The redraws look for a slot of the wanted kind; when none exists (every slot elite for the
    // early spins) one plain draw stands, so a damaged list never hangs the game.
    const bool wantElite = b == 4;
    bool exists = false;
    for (int i = 0; i < kSlots && !exists; ++i)
        exists = isEliteSlot(i) == wantElite;
    int slot = drawSlot();
    if (!exists)
    {
        ENG_LOGW("treasure wheel: no %s slot for spin %d; the draw stands", wantElite ? "elite" : "plain", b);
        return slot;
    }
    while (isEliteSlot(slot) != wantElite)
        slot = drawSlot();
    return slot;
}
