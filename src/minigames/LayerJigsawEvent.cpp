#include "src/minigames/LayerJigsawEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/StarList.h"

#include "engine/scene/Notifications.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("jigsaw_config", LayerJigsawEvent::kConfigCount);
    return list;
}
} // namespace

int LayerJigsawEvent::endTime = 0;

LayerJigsawEvent* LayerJigsawEvent::create()
{
    return eng::makeObject<LayerJigsawEvent>();
}

int LayerJigsawEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::Jigsaw, 86400);
}

void LayerJigsawEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {5})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}

int LayerJigsawEvent::getDice()
{
    return configs().get(0);
}

int LayerJigsawEvent::getConfig(int index)
{
    return configs().get(index);
}

void LayerJigsawEvent::loadConfig()
{
    configs().load();
}

void LayerJigsawEvent::saveConfig()
{
    configs().save();
}

void LayerJigsawEvent::unloadConfig()
{
    configs().unload();
}

void LayerJigsawEvent::showSolidDie()
{
    eng::Notifications::instance().post(kShowDiceNotification);
}
