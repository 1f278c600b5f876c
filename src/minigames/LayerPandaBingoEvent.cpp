#include "src/minigames/LayerPandaBingoEvent.h"

#include "src/core/StarList.h"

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
