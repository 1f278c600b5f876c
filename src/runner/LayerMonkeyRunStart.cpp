#include "src/runner/LayerMonkeyRunStart.h"

#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/NodeMonkeyRunTicket.h"
#include "src/runner/RunNames.h"

namespace
{
void plays(float& runs, float& progress, float& nextCost)
{
    const PlayProgress p = LayerMonkeyRunEvent::getPlayProgress();
    runs = p.plays;
    progress = p.leftOver;
    nextCost = p.nextCost;
}

EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = run_names::kMonkeyRunStartLayout;
    s.rootName = "MonkeyRunStartRoot";
    s.textFile = nullptr; // the language table's text 349
    s.titleText = 349;
    s.levelCount = &NodeMonkeyRunTicket::count;
    s.addTickets = &LayerMonkeyRunEvent::addTickets;
    s.canPlay = &LayerMonkeyRunEvent::canPlay;
    s.plays = &plays;
    return s;
}
} // namespace

LayerMonkeyRunStart::LayerMonkeyRunStart() : LayerEventTicketRow(spec()) {}

LayerMonkeyRunStart* LayerMonkeyRunStart::create()
{
    return eng::makeObject<LayerMonkeyRunStart>();
}
