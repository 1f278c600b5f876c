// The super roulette's model: its list, tickets, progress and popup spacing.
#include "src/minigames/LayerSuperRoulette.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <vector>

namespace
{
using S = LayerSuperRoulette;

// Built on the first call and then shared by the whole model. The slot numbers tell the helper
// which list entries hold tickets, guide step and popup time; the remaining slots are read and
// written through configs().
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::SuperRoulette, S::kDuration, S::endTime,
                             {.key = "super_roulette_config",
                              .count = S::kConfigCount,
                              .ticketsSlot = S::kTickets,
                              .guideSlot = S::kGuide,
                              .shownSlot = S::kShownAt});
    return s;
}

StarList& configs()
{
    return state().list();
}

} // namespace

int LayerSuperRoulette::getSecondsLeft()
{
    return state().secondsLeft();
}

// Replaces the whole list, so progress, both segment indexes, the popup time and the guide step
// also return to 0.
void LayerSuperRoulette::reset()
{
    std::vector<int> fresh(size_t(kConfigCount), 0);
    fresh[kTickets] = kSpinCost;
    configs().assign(std::move(fresh));
}

int LayerSuperRoulette::ticket()
{
    return state().tickets();
}

// A negative n takes tickets away; payFreeSpin() charges its cost this way.
void LayerSuperRoulette::addTickets(int n)
{
    state().addTickets(n);
}

// The segment of the last free spin. After reset() it is 0, which looks the same as a drawn
// segment 0.
int LayerSuperRoulette::index()
{
    return configs().get(kIndex);
}

int LayerSuperRoulette::getProgress()
{
    return configs().get(kProgress);
}

// Negative values become 0, but there is no upper limit here; the wheel screen stops spinning once
// the value is above 1.
void LayerSuperRoulette::setProgress(int value)
{
    configs().set(kProgress, std::max(0, value));
}

int LayerSuperRoulette::getOfferIndex()
{
    return configs().get(kOfferIndex);
}

bool LayerSuperRoulette::shouldShowPopup()
{
    // Exactly 300 s is still too early and 301 s passes. A clock behind the stored time gives a
    // negative difference and also answers false.
    if (static_cast<long long>(getGameTime()) - state().popupShownAt() <= kPopupSpacing)
        return false;
    return ticket() > kSpinCost - 1;
}

void LayerSuperRoulette::markPopupShown()
{
    state().markPopupShown();
}

int LayerSuperRoulette::getGuideStep()
{
    return state().guideStep();
}

void LayerSuperRoulette::setGuideStep(int value)
{
    state().setGuideStep(value);
}

int LayerSuperRoulette::getConfig(int index)
{
    return configs().get(index);
}

void LayerSuperRoulette::loadConfig()
{
    configs().load();
}

void LayerSuperRoulette::saveConfig()
{
    configs().save();
}

void LayerSuperRoulette::unloadConfig()
{
    configs().unload();
}

// Does not check tickets or progress; the caller must. Segment 2, for instance, takes 30 tickets,
// adds 4000 of item 11, stores index 2 and raises the bar by one step.
int LayerSuperRoulette::payFreeSpin()
{
    const int segment = eng::random::next() % kSegments;
    rewardIndex = segment;
    // Has to be opened before the first write below, so that the writes belong to it. If the
    // commit fails, the error is logged and the segment is still returned.
    eng::KeyValueStore::Batch batch;
    addTickets(-kSpinCost);
    GameItemStore::addCount(GameItem(rewardItems[size_t(segment)]), rewardCount[size_t(segment)]);
    configs().set(kIndex, segment);
    setProgress(getProgress() + 1);
    if (!batch.commit())
        ENG_LOGE("super roulette: the spin on segment %d could not be written", segment);
    return segment;
}

int LayerSuperRoulette::payOfferSpin()
{
    // Inside the purchase poll's batch, with the counter it takes off.
    const int segment = eng::random::next() % kSegments;
    // Both wheels share the item table and differ in the count: segment 2 gives 40000 of item 11
    // here instead of 4000.
    GameItemStore::addCount(GameItem(rewardItems[size_t(segment)]), offerRewardCount[size_t(segment)]);
    configs().set(kOfferIndex, segment);
    setProgress(0);
    return segment;
}
