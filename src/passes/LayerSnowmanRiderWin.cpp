/*
 * Sets up the shared ticket row for this event: spec() collects the layout, the title and the
 * functions to call, and the constructor passes them to the base class, which does the work.
 */
#include "src/passes/LayerSnowmanRiderWin.h"

#include "src/passes/LayerSnowmanRiderEvent.h"
#include "src/passes/NodeSnowmanTicket.h"

namespace
{
// Adapts the event's result struct to the three out-parameters the row's callback takes.
void plays(float& runs, float& progress, float& nextCost)
{
    const LayerSnowmanRiderEvent::Affordable a = LayerSnowmanRiderEvent::getAffordableRides();
    runs = a.rides;
    progress = a.leftover;
    nextCost = a.nextCost;
}

EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = LayerSnowmanRiderWin::kLayoutEntry;
    s.rootName = "SnowmanRiderWinRoot";
    s.textFile = nullptr; // the language table
    s.titleText = 609;
    s.levelCount = &NodeSnowmanTicket::count;
    s.addTickets = &LayerSnowmanRiderEvent::addTickets;
    s.canPlay = &LayerSnowmanRiderEvent::hasEnoughTickets;
    s.plays = &plays;
    return s;
}
} // namespace

// spec() is a free function, so it can run before the base class is constructed.
LayerSnowmanRiderWin::LayerSnowmanRiderWin() : LayerEventTicketRow(spec()) {}

LayerSnowmanRiderWin* LayerSnowmanRiderWin::create()
{
    return eng::makeObject<LayerSnowmanRiderWin>();
}
