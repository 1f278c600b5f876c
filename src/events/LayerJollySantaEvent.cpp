#include "src/events/LayerJollySantaEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("jolly_santa_config", LayerJollySantaEvent::kConfigCount);
    return list;
}
} // namespace

int LayerJollySantaEvent::getTickets()
{
    return configs().get(0);
}

void LayerJollySantaEvent::addTickets(int n)
{
    configs().addFloored(0, n);
}

void LayerJollySantaEvent::loadConfig()
{
    configs().load();
}

void LayerJollySantaEvent::saveConfig()
{
    configs().save();
}

void LayerJollySantaEvent::unloadConfig()
{
    configs().unload();
}

int LayerJollySantaEvent::endTime = 0;

int LayerJollySantaEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::JollySanta, 259200);
}

void LayerJollySantaEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {2})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

void LayerJollySantaEvent::addBoughtCount(int n)
{
    configs().addFloored(7, n);
}
