#include "src/home/HomeRegistration.h"

#include "src/core/EventScheduler.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerPandaHome.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerHomeRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::PandaHome, 31, 604800, 432000, &LayerPandaHome::reset, &LayerPandaHome::endTime,
                                   &LayerPandaHome::getSecondsLeft});
    EventScheduler::registerEvent({T::DecorateHome, 31, 432000, 432000, &LayerDecorateHomeEvent::reset,
                                   &LayerDecorateHomeEvent::endTime, &LayerDecorateHomeEvent::getSecondsLeft});
}
