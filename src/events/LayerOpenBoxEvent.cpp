#include "src/events/LayerOpenBoxEvent.h"

#include "src/core/StarList.h"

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
