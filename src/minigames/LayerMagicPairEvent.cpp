#include "src/minigames/LayerMagicPairEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("maigic_pair_config", LayerMagicPairEvent::kConfigCount);
    return list;
}
} // namespace

int LayerMagicPairEvent::endTime = 0;

int LayerMagicPairEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::MagicPair, 172800);
}

void LayerMagicPairEvent::resetProgress()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    configs().assign(std::move(fresh));
    configs().set(0, kStartTickets);
}

int LayerMagicPairEvent::getTickets()
{
    return configs().get(0);
}

void LayerMagicPairEvent::addTickets(int n)
{
    configs().change(0, n);
}

int LayerMagicPairEvent::getConfig(int index)
{
    return configs().get(index);
}

void LayerMagicPairEvent::loadConfig()
{
    configs().load();
}

void LayerMagicPairEvent::saveConfig()
{
    configs().save();
}

void LayerMagicPairEvent::unloadConfig()
{
    configs().unload();
}
