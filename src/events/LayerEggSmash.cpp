#include "src/events/LayerEggSmash.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("egg_smash_config", LayerEggSmash::kConfigCount);
    return list;
}
} // namespace

int LayerEggSmash::getTickets()
{
    return configs().get(0);
}

void LayerEggSmash::addTickets(int n)
{
    configs().addFloored(0, n);
}

void LayerEggSmash::loadConfig()
{
    configs().load();
}

void LayerEggSmash::saveConfig()
{
    configs().save();
}

void LayerEggSmash::unloadConfig()
{
    configs().unload();
}

int LayerEggSmash::endTime = 0;

int LayerEggSmash::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::EggSmash, 259200);
}

void LayerEggSmash::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {2})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}
