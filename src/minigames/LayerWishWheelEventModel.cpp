// The wish wheel's model: its three keys, the spin gates and the scaled prize.
#include "src/minigames/LayerWishWheelEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{
using W = LayerWishWheelEvent;
constexpr const char* kTicketKey = "wwt";
constexpr const char* kBestKey = "wwreward";
constexpr const char* kSpinsKey = "ww_spin_times";

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

/// The spins made before a segment may come up.
int spinsNeeded(int segment)
{
    switch (segment)
    {
    case 0:
        return 3; // 100 %
    case 2:
        return 10; // 200 %
    case 4:
        return 5; // 120 %
    case 6:
        return 7; // 160 %
    default:
        return 0;
    }
}
/// The run's clock; the rest of its state is under single keys.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::WishWheel, LayerWishWheelEvent::kDuration, LayerWishWheelEvent::endTime);
    return s;
}

} // namespace

int LayerWishWheelEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

// Serves both as the scheduler's start function and as the restart after a purchase. It leaves
// endTime alone, so buying the prize doesn't prolong the event.
void LayerWishWheelEvent::reset()
{
    store().setInt(kSpinsKey, 0);
    store().setInt(kBestKey, 30);
    store().setInt(kTicketKey, 10);
}

// A negative stored count is dropped rather than added to: -6 plus 3 gives 3. A missing key counts
// as 10.
void LayerWishWheelEvent::addTickets(int n)
{
    const int stored = store().getInt(kTicketKey, 10);
    store().setInt(kTicketKey, stored < 0 ? n : stored + n);
}

int LayerWishWheelEvent::ticket()
{
    return std::max(0, store().getInt(kTicketKey, 10));
}

int LayerWishWheelEvent::getBest()
{
    return std::max(30, store().getInt(kBestKey, 30));
}

// Stores whatever it is given, lower values included; spin() compares with getBest first.
void LayerWishWheelEvent::setBest(int percent)
{
    store().setInt(kBestKey, percent);
}

int LayerWishWheelEvent::getSpinTimes()
{
    return store().getInt(kSpinsKey, 0);
}

int LayerWishWheelEvent::prizeCount(int k, int best)
{
    if (k < 0 || k >= int(rewardCount.size()))
        return 0;
    const double m = double(best) / 100.0 + 1.0;
    // At a best of 30, 18000 coins become 23400 and then 23000, while 2 boosters become 2.6, cut
    // to 2. At 100 they are 36000 and 4.
    int count = int(m * double(rewardCount[size_t(k)]));
    if (count > 1000)
        count -= count % 1000;
    return count;
}

int LayerWishWheelEvent::drawSegment()
{
    // Read before the count goes up, so the gates see only earlier spins.
    const int made = getSpinTimes();
    store().setInt(kSpinsKey, made + 1);
    // Half the segments are always allowed, so the draw ends.
    int segment = 0;
    do
        segment = eng::random::next() % kSegments;
    while (made < spinsNeeded(segment));
    return segment;
}

float LayerWishWheelEvent::restAngle(int best)
{
    // 135 is the place of the 30 % segment, index 3 times 45. A best that matches no segment falls
    // through to 0.
    if (best < 30)
        return 135;
    for (int i = 0; i < kSegments; ++i)
        if (wheelPercent[size_t(i)] == best)
            return float((45 * i) % 360);
    return 0;
}

int LayerWishWheelEvent::payPrize()
{
    // Read before reset() puts it back to 30; the caller needs the paid value for its popup.
    const int best = getBest();
    for (size_t k = 0; k < rewardItems.size(); ++k)
        GameItemStore::addCount(GameItem(rewardItems[k]), prizeCount(int(k), best));
    reset();
    return best;
}
