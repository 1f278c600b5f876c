#include "src/home/LayerPandaHome.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("panda_home_config", LayerPandaHome::kConfigCount);
    return list;
}
} // namespace

int LayerPandaHome::getTickets()
{
    return configs().get(0);
}

void LayerPandaHome::addTickets(int n)
{
    configs().addFloored(0, n);
}

void LayerPandaHome::loadConfigs()
{
    configs().load();
}

void LayerPandaHome::saveConfigs()
{
    configs().save();
}

void LayerPandaHome::unloadConfigs()
{
    configs().unload();
}

int LayerPandaHome::endTime = 0;

LayerPandaHome* LayerPandaHome::create()
{
    return eng::makeObject<LayerPandaHome>();
}

int LayerPandaHome::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::PandaHome, 604800);
}

void LayerPandaHome::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {2})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

void LayerPandaHome::setBought(int index)
{
    configs().set(index, 1);
}
