#include "src/passes/LayerAdventurePass.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <algorithm>
#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("adventure_pass_config", LayerAdventurePass::kConfigCount);
    return list;
}
} // namespace

int LayerAdventurePass::endTime = 0;

int LayerAdventurePass::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::AdventurePass, 345600);
}

void LayerAdventurePass::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {4})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

void LayerAdventurePass::setBuy(int v)
{
    configs().set(3, std::max(0, v));
}

void LayerAdventurePass::setVipIndex(int v)
{
    configs().set(5, std::max(0, v));
}

int LayerAdventurePass::getConfig(int index)
{
    return configs().get(index);
}

void LayerAdventurePass::loadConfig()
{
    configs().load();
}

void LayerAdventurePass::saveConfig()
{
    configs().save();
}

void LayerAdventurePass::unloadConfig()
{
    configs().unload();
}
