#include "src/events/LayerEggSmash.h"

#include "src/core/StarList.h"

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
