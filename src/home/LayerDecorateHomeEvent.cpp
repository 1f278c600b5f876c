#include "src/home/LayerDecorateHomeEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("decorate_home_config", LayerDecorateHomeEvent::kConfigCount);
    return list;
}
} // namespace

int LayerDecorateHomeEvent::getTickets()
{
    return configs().get(0);
}

void LayerDecorateHomeEvent::addTickets(int n)
{
    configs().addFloored(0, n);
}

void LayerDecorateHomeEvent::loadConfigs()
{
    configs().load();
}

void LayerDecorateHomeEvent::saveConfigs()
{
    configs().save();
}

void LayerDecorateHomeEvent::unloadConfigs()
{
    configs().unload();
}

int LayerDecorateHomeEvent::endTime = 0;

LayerDecorateHomeEvent* LayerDecorateHomeEvent::create()
{
    return eng::makeObject<LayerDecorateHomeEvent>();
}

int LayerDecorateHomeEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::DecorateHome, 432000);
}

void LayerDecorateHomeEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {2, 3})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

void LayerDecorateHomeEvent::setBought(int index)
{
    configs().set(index, 1);
}
