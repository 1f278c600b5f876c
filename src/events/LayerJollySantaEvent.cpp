#include "src/events/LayerJollySantaEvent.h"

#include "src/core/StarList.h"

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
