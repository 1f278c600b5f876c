#include "src/events/LayerTreasureExpressSale.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("treasure_express_config", LayerTreasureExpressSale::kConfigCount);
    return list;
}
} // namespace

int LayerTreasureExpressSale::endTime = 0;

LayerTreasureExpressSale* LayerTreasureExpressSale::create()
{
    return eng::makeObject<LayerTreasureExpressSale>();
}

int LayerTreasureExpressSale::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::TreasureExpress, 86400);
}

void LayerTreasureExpressSale::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {8})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

int LayerTreasureExpressSale::getConfig(int index)
{
    return configs().get(index);
}

void LayerTreasureExpressSale::loadConfig()
{
    configs().load();
}

void LayerTreasureExpressSale::saveConfig()
{
    configs().save();
}

void LayerTreasureExpressSale::unloadConfig()
{
    configs().unload();
}
