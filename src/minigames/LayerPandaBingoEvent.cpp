#include "src/minigames/LayerPandaBingoEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("panda_bingo_config", LayerPandaBingoEvent::kConfigCount);
    return list;
}
} // namespace

int LayerPandaBingoEvent::getTickets()
{
    return configs().get(0);
}

void LayerPandaBingoEvent::addTickets(int n)
{
    configs().addFloored(0, n);
}

void LayerPandaBingoEvent::loadConfig()
{
    configs().load();
}

void LayerPandaBingoEvent::saveConfig()
{
    configs().save();
}

void LayerPandaBingoEvent::unloadConfig()
{
    configs().unload();
}

int LayerPandaBingoEvent::endTime = 0;

int LayerPandaBingoEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::PandaBingo, 86400);
}

void LayerPandaBingoEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {2})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}
