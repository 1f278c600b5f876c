/*
 * Describes the monkey run to the shared level-won ticket row through function pointers, so the
 * row can bank tickets and read progress without knowing the event.
 */
#include "src/runner/LayerMonkeyRunStart.h"

#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/NodeMonkeyRunTicket.h"
#include "src/runner/RunNames.h"

namespace
{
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
    // The getter is a template argument, so a plain function address can be stored here.
    s.plays = &readPlayProgress<&LayerMonkeyRunEvent::getPlayProgress>;
    return s;
}
} // namespace

LayerMonkeyRunStart::LayerMonkeyRunStart() : LayerEventTicketRow(spec()) {}

LayerMonkeyRunStart* LayerMonkeyRunStart::create()
{
    return eng::makeObject<LayerMonkeyRunStart>();
}
