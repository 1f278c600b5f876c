#include "src/runner/RunnerRegistration.h"

#include "src/core/EventScheduler.h"
#include "src/runner/LayerMonkeyRunEvent.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerRunnerRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::MonkeyRun, 10001, 172800, 604800, &LayerMonkeyRunEvent::reset,
                                   &LayerMonkeyRunEvent::endTime, &LayerMonkeyRunEvent::getSecondsLeft});
}
