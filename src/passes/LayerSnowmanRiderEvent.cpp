#include "src/passes/LayerSnowmanRiderEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("snowman_rider_config", LayerSnowmanRiderEvent::kConfigCount);
    return list;
}
} // namespace

int LayerSnowmanRiderEvent::endTime = 0;

LayerSnowmanRiderEvent* LayerSnowmanRiderEvent::create()
{
    return eng::makeObject<LayerSnowmanRiderEvent>();
}

int LayerSnowmanRiderEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::SnowmanRider, 86400);
}

void LayerSnowmanRiderEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {15})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

bool LayerSnowmanRiderEvent::isBought()
{
    return configs().get(14) != 0;
}

void LayerSnowmanRiderEvent::setBought()
{
    configs().set(14, 1);
}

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
