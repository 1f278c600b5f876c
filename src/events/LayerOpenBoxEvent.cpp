#include "src/events/LayerOpenBoxEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <algorithm>
#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("open_box_config", LayerOpenBoxEvent::kConfigCount);
    return list;
}
} // namespace

int LayerOpenBoxEvent::getTickets()
{
    return configs().get(0);
}

void LayerOpenBoxEvent::addTickets(int n)
{
    configs().addFloored(0, n);
}

int LayerOpenBoxEvent::getBoxProgress()
{
    return configs().get(2);
}

void LayerOpenBoxEvent::addBoxProgress(int n)
{
    if (n == 0)
        configs().set(2, 0);
    else
        configs().addFloored(2, n);
}

void LayerOpenBoxEvent::loadConfig()
{
    configs().load();
}

void LayerOpenBoxEvent::saveConfig()
{
    configs().save();
}

void LayerOpenBoxEvent::unloadConfig()
{
    configs().unload();
}

int LayerOpenBoxEvent::endTime = 0;

int LayerOpenBoxEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::OpenBox, 518400);
}

void LayerOpenBoxEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {5})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

void LayerOpenBoxEvent::setBought(int n)
{
    configs().set(4, std::max(n, 0));
}

int LayerOpenBoxEvent::getBought()
{
    return configs().get(4);
}
