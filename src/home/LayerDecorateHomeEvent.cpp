#include "src/home/LayerDecorateHomeEvent.h"

#include "src/core/StarList.h"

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
