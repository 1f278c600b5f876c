#include "src/events/LayerWonderDeals.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("wonderdeals_config", LayerWonderDeals::kConfigCount);
    return list;
}
} // namespace

int LayerWonderDeals::endTime = 0;

LayerWonderDeals* LayerWonderDeals::create()
{
    return eng::makeObject<LayerWonderDeals>();
}

int LayerWonderDeals::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::WonderDeals, 172800);
}

void LayerWonderDeals::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    configs().assign(std::move(fresh));
}

int LayerWonderDeals::getConfig(int index)
{
    return configs().get(index);
}

void LayerWonderDeals::loadConfig()
{
    configs().load();
}

void LayerWonderDeals::saveConfig()
{
    configs().save();
}

void LayerWonderDeals::unloadConfig()
{
    configs().unload();
}
