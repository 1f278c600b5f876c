#include "src/passes/PassesRegistration.h"

#include "src/core/EventScheduler.h"
#include "src/passes/LayerAdventurePass.h"
#include "src/passes/LayerSnowmanRiderEvent.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerPassesRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::SnowmanRider, 31, 86400, 432000, &LayerSnowmanRiderEvent::reset,
                                   &LayerSnowmanRiderEvent::endTime, &LayerSnowmanRiderEvent::getSecondsLeft});
    EventScheduler::registerEvent({T::AdventurePass, 31, 345600, 432000, &LayerAdventurePass::reset,
                                   &LayerAdventurePass::endTime, &LayerAdventurePass::getSecondsLeft});
}
