#include "src/events/LayerMagicalSale.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("magical_sale_config", LayerMagicalSale::kConfigCount);
    return list;
}
} // namespace

int LayerMagicalSale::endTime = 0;

LayerMagicalSale* LayerMagicalSale::create()
{
    return eng::makeObject<LayerMagicalSale>();
}

int LayerMagicalSale::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::MagicalSale, 172800);
}

void LayerMagicalSale::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    configs().assign(std::move(fresh));
}

int LayerMagicalSale::getConfig(int index)
{
    return configs().get(index);
}

void LayerMagicalSale::loadConfig()
{
    configs().load();
}

void LayerMagicalSale::saveConfig()
{
    configs().save();
}

void LayerMagicalSale::unloadConfig()
{
    configs().unload();
}
