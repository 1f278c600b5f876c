#include "src/boardgames/LayerAsiaJourneyEvent.h"

#include "src/core/GameUtils.h"
#include "src/core/StarList.h"

#include "engine/scene/Notifications.h"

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
