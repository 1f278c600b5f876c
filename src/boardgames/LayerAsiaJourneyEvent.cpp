#include "src/boardgames/LayerAsiaJourneyEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"

#include "engine/scene/Notifications.h"

#include <vector>

namespace
{
StarList& configs()
{
    static StarList list("asiajourney_config", LayerAsiaJourneyEvent::kConfigCount);
    return list;
}
} // namespace

int LayerAsiaJourneyEvent::getDiceCount()
{
    return configs().get(1);
}

void LayerAsiaJourneyEvent::addDice(int n)
{
    configs().addFloored(1, n);
    eng::Notifications::instance().post("aisa_dice_changed");
}

int LayerAsiaJourneyEvent::getSuperSecondsLeft()
{
    const long long left = static_cast<long long>(configs().get(6)) - getGameTime();
    return left >= 1 && left <= 35999 ? int(left) : 0;
}

void LayerAsiaJourneyEvent::loadConfigs()
{
    configs().load();
}

void LayerAsiaJourneyEvent::saveConfigs()
{
    configs().save();
}

void LayerAsiaJourneyEvent::unloadConfigs()
{
    configs().unload();
}

int LayerAsiaJourneyEvent::endTime = 0;

LayerAsiaJourneyEvent* LayerAsiaJourneyEvent::create()
{
    return eng::makeObject<LayerAsiaJourneyEvent>();
}

int LayerAsiaJourneyEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::AsiaJourney, 432000);
}

void LayerAsiaJourneyEvent::reset()
{
    // A new run starts from zeros; the kept entries outlive runs.
    std::vector<int> fresh(kConfigCount, 0);
    for (int index : {3, 29, 30})
        fresh[size_t(index)] = configs().get(index);
    configs().assign(std::move(fresh));
}
