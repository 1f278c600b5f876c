// The snowman rider's model: the stored list, the price table and the ride bookkeeping.

#include "src/passes/LayerSnowmanRiderEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

using E = LayerSnowmanRiderEvent;

// Built on the first call, so its construction does not depend on the order in which other files'
// statics are set up. The accessors of stored slots below share this one object.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::SnowmanRider, E::kWindow, E::endTime,
                             {.key = "snowman_rider_config",
                              .count = E::kConfigCount,
                              .ticketsSlot = E::kTicketsSlot,
                              .guideSlot = E::kGuideSlot});
    return s;
}

StarList& configs()
{
    return state().list();
}

// 30+32+34+36+36+38+38+38 = 282 tickets for one pass through the table.
constexpr int kCyclePrice = std::accumulate(E::kRidePrices.begin(), E::kRidePrices.end(), 0);

} // namespace

int LayerSnowmanRiderEvent::endTime = 0;

int LayerSnowmanRiderEvent::getConfig(int index)
{
    return configs().get(index);
}

void LayerSnowmanRiderEvent::loadConfig()
{
    configs().load();
}

void LayerSnowmanRiderEvent::saveConfig()
{
    configs().save();
}

void LayerSnowmanRiderEvent::unloadConfig()
{
    configs().unload();
}

int LayerSnowmanRiderEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerSnowmanRiderEvent::reset()
{
    // The values go by position and must follow the slot constants: tickets, finished flag, ride,
    // five kinds, five counts, lane, bought flag, guide step.
    state().restart({30, 0, 1, -1, -1, -1, -1, kCoinKind, 0, 0, 0, 0, 0, 0, 0, 0});
}

int LayerSnowmanRiderEvent::getGuideStep()
{
    return state().guideStep();
}

void LayerSnowmanRiderEvent::setGuideStep(int step)
{
    state().setGuideStep(step);
}

bool LayerSnowmanRiderEvent::isBought()
{
    return configs().get(kBoughtSlot) != 0;
}

void LayerSnowmanRiderEvent::setBought()
{
    configs().set(kBoughtSlot, 1);
}

int LayerSnowmanRiderEvent::getTickets()
{
    return state().tickets();
}

void LayerSnowmanRiderEvent::addTickets(int n)
{
    state().addTickets(n);
}

int LayerSnowmanRiderEvent::getRideNumber()
{
    return configs().get(kRideSlot);
}

int LayerSnowmanRiderEvent::effectiveRideNumber()
{
    return std::max(1, getRideNumber());
}

int LayerSnowmanRiderEvent::priceOfRide(int n)
{
    // Clamping comes before the cast, since a negative index would turn into a huge size_t. Ride 0
    // gives index 0 and 30 tickets, ride 12 gives index 7 and 38.
    return kRidePrices[size_t(std::clamp(n, 1, int(kRidePrices.size())) - 1)];
}

int LayerSnowmanRiderEvent::getRideCost()
{
    return priceOfRide(effectiveRideNumber());
}

bool LayerSnowmanRiderEvent::hasEnoughTickets()
{
    return getTickets() >= getRideCost();
}

bool LayerSnowmanRiderEvent::isFinished()
{
    return configs().get(kFinishedSlot) != 0;
}

int LayerSnowmanRiderEvent::getRewardKind(int i)
{
    // Without the range check, i = 5 would read slot 8, which is a count and not a kind.
    return i >= 0 && i < kRewardPairs ? configs().get(kKindSlot + i) : -1;
}

int LayerSnowmanRiderEvent::getRewardCount(int i)
{
    return i >= 0 && i < kRewardPairs ? configs().get(kCountSlot + i) : 0;
}

bool LayerSnowmanRiderEvent::isRewardShown(int i)
{
    return toGameItem(getRewardKind(i)) != GameItem::None;
}

void LayerSnowmanRiderEvent::startNextRide()
{
    // The edits go to a local copy and reach the list in one assign. Tickets and guide step are
    // not touched, so they carry over.
    std::vector<int> v = configs().values();
    for (int i = 0; i < 4; ++i)
    {
        v[size_t(kKindSlot + i)] = -1;
        v[size_t(kCountSlot + i)] = 0;
    }
    v[kFinishedSlot] = 0;
    v[kLaneSlot] = 0;
    v[kBoughtSlot] = 0;
    v[kKindSlot + 4] = kCoinKind;
    v[kCountSlot + 4] = 0;
    // A stored 0 was played and priced as ride 1, so it has to advance to 2, not to 1.
    v[kRideSlot] = std::max(1, v[kRideSlot]) + 1;
    configs().assign(std::move(v));
}

// The stored haul stays as it is, so call this once per finished ride and before startNextRide,
// which empties it.
void LayerSnowmanRiderEvent::grantHaul()
{
    for (int i = 0; i < kRewardPairs; ++i)
    {
        if (!isRewardShown(i))
        {
            // A kind of -1 is an ordinary empty pair and is skipped silently; other unknown kinds
            // are logged.
            if (getRewardKind(i) != -1)
                ENG_LOGW("snowman rider: reward pair %d holds kind %d, not granted", i, getRewardKind(i));
            continue;
        }
        GameItemStore::addCount(toGameItem(getRewardKind(i)), getRewardCount(i));
    }
}

LayerSnowmanRiderEvent::Affordable LayerSnowmanRiderEvent::getAffordableRides()
{
    return affordableRides(getTickets(), getRideNumber());
}

// With 400 tickets at ride 7, two rides at 38 leave 324; one whole cycle of 282 adds 8 rides and
// leaves 42; the walk pays 30 and stops at 32, giving 11 rides, 12 left, next cost 32.
LayerSnowmanRiderEvent::Affordable LayerSnowmanRiderEvent::affordableRides(int tickets, int rideNumber)
{
    long long n = std::max(0, tickets);
    long long rides = 0;
    // From the current ride up to the eighth at their own prices.
    for (int k = std::max(1, rideNumber); k <= int(kRidePrices.size()); ++k)
    {
        const int c = priceOfRide(k);
        if (n < c)
            return {float(rides), float(n), float(c)};
        n -= c;
        ++rides;
    }
    // Then the table again from ride 1: whole cycles at once, the last one walked.
    rides += (n / kCyclePrice) * int(kRidePrices.size());
    // The remainder is below 282, so the walk below must meet a price it cannot pay.
    n %= kCyclePrice;
    for (int c : kRidePrices)
    {
        if (n < c)
            return {float(rides), float(n), float(c)};
        n -= c;
        ++rides;
    }
    return {float(rides), float(n), float(kRidePrices[0])}; // not reached: n < one cycle's price
}

// The finished flag goes out in the same assign as the haul, so the list does not show a finished
// ride with the previous ride's catches.
void LayerSnowmanRiderEvent::storeFinishedRide(const Haul& haul)
{
    std::vector<int> v = configs().values();
    for (size_t i = 0; i < 4; ++i)
    {
        v[kKindSlot + i] = haul.kinds[i];
        v[kCountSlot + i] = haul.counts[i];
    }
    v[kKindSlot + 4] = kCoinKind;
    v[kCountSlot + 4] = haul.coins;
    v[kLaneSlot] = haul.lane;
    v[kFinishedSlot] = 1;
    configs().assign(std::move(v));
}
