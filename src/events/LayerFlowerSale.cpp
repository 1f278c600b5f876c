#include "src/events/LayerFlowerSale.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("flower_sale_config", LayerFlowerSale::kConfigCount);
    return list;
}
} // namespace

int LayerFlowerSale::endTime = 0;

LayerFlowerSale* LayerFlowerSale::create()
{
    return eng::makeObject<LayerFlowerSale>();
}

int LayerFlowerSale::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::FlowerSale, 86400);
}

void LayerFlowerSale::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    configs().assign(std::move(fresh));
}

Item LayerFlowerSale::getSaleItem(int index, int slot)
{
    // The packs' contents come with the sale's own table; until then no pack holds an item.
    (void)index;
    (void)slot;
    return {GameItem::None, 0};
}

void LayerFlowerSale::addBuyCount(int index)
{
    if (index < 0 || index > 2)
        return;
    configs().change(9 + index, 1);
}

int LayerFlowerSale::getConfig(int index)
{
    return configs().get(index);
}

void LayerFlowerSale::loadConfig()
{
    configs().load();
}

void LayerFlowerSale::saveConfig()
{
    configs().save();
}

void LayerFlowerSale::unloadConfig()
{
    configs().unload();
}
