#include "src/minigames/LayerCarRaceEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("car_real_config", LayerCarRaceEvent::kConfigCount);
    return list;
}
} // namespace

int LayerCarRaceEvent::endTime = 0;

int LayerCarRaceEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::CarRace, 86400);
}

void LayerCarRaceEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {17})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

int LayerCarRaceEvent::getConfig(int index)
{
    return configs().get(index);
}

void LayerCarRaceEvent::loadConfig()
{
    configs().load();
}

void LayerCarRaceEvent::saveConfig()
{
    configs().save();
}

void LayerCarRaceEvent::unloadConfig()
{
    configs().unload();
}
