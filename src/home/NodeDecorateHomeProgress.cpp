/*
 * Describes the decorate-home ticket row as a table of values and callbacks and hands it to
 * LayerEventTicketRow, which this class extends with nothing but its name and factory.
 */
#include "src/home/NodeDecorateHomeProgress.h"

#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/NodeDecorateHomeTicket.h"

namespace
{
// Converts the open capacity to the floats that the row's callback signature asks for.
void plays(float& runs, float& progress, float& nextCost)
{
    const LayerDecorateHomeEvent::OpenCapacity c = LayerDecorateHomeEvent::getOpenCapacity();
    runs = float(c.opens);
    progress = float(c.progress);
    nextCost = float(c.nextCost);
}

// The bar starts empty: with opens costing one ticket it shows one over one, filled from 0.
EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = NodeDecorateHomeProgress::kLayoutEntry;
    s.rootName = "DecorateHomeProgressRoot";
    s.textFile = LayerDecorateHomeEvent::kTextFile;
    s.titleText = 0;
    // Pointers to the HUD counter's statics, not copies, so the row and the counter share one
    // count and one credited flag.
    s.levelCount = &NodeDecorateHomeTicket::count;
    s.credited = &NodeDecorateHomeTicket::credited;
    s.addTickets = &LayerDecorateHomeEvent::addTickets;
    s.canPlay = &LayerDecorateHomeEvent::hasEnoughTickets;
    s.plays = &plays;
    s.startsEmpty = true;
    return s;
}
} // namespace

NodeDecorateHomeProgress::NodeDecorateHomeProgress() : LayerEventTicketRow(spec()) {}

NodeDecorateHomeProgress* NodeDecorateHomeProgress::create()
{
    return eng::makeObject<NodeDecorateHomeProgress>();
}
