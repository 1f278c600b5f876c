#include "src/minigames/LayerSuperRoulette.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("super_roulette_config", LayerSuperRoulette::kConfigCount);
    return list;
}
} // namespace

int LayerSuperRoulette::endTime = 0;

int LayerSuperRoulette::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::SuperRoulette, 86400);
}

void LayerSuperRoulette::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    configs().assign(std::move(fresh));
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
