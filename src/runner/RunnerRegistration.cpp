#include "src/runner/RunnerRegistration.h"

#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/EventScheduler.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/LayerMonkeyRunStart.h"
#include "src/runner/NodeMonkeyRunTicket.h"

namespace
{
using T = EActivitiesType;
} // namespace

void registerRunnerRows()
{
    // The scheduler's start rules: level, seconds it runs, cooldown, start, cached end, probe.
    EventScheduler::registerEvent({T::MonkeyRun, 10001, 172800, 604800, &LayerMonkeyRunEvent::reset,
                                   &LayerMonkeyRunEvent::endTime, &LayerMonkeyRunEvent::getSecondsLeft});

    // The level's ticket counters: the widget, the count, the quit popup's cell.
    LayerLevelHud::registerTicket(
        TicketKind::MonkeyRun,
        {[]() -> NodeLevelTicket* { return NodeMonkeyRunTicket::create(); }, &NodeMonkeyRunTicket::count, 6024});

    // The level-won screen's gain rows, by their order on the screen.
    LayerLevelWin::registerGainRow(6, {"monkey run", &LayerMonkeyRunEvent::getSecondsLeft,
                                       []() -> eng::Node* { return LayerMonkeyRunStart::create(); }, 1971});
}
