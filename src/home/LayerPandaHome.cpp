#include "src/home/LayerPandaHome.h"

#include "src/core/StarList.h"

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
