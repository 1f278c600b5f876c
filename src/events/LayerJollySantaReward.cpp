/*
 * Sets up the shared ticket row for this event by filling a spec with layout, text file and model
 * functions; the base class does the rest.
 */
#include "src/events/LayerJollySantaReward.h"

#include "src/events/LayerJollySantaEvent.h"
#include "src/events/NodeJollySantaTicket.h"

namespace
{
// Adapts the model's TicketPlays struct to the three out-parameters that the spec's callback
// takes.
void plays(float& runs, float& progress, float& nextCost)
{
    const LayerJollySantaEvent::TicketPlays p = LayerJollySantaEvent::getTicketPlays();
    runs = p.runs;
    progress = p.progress;
    nextCost = p.nextCost;
}

// The bar starts empty: with runs costing one ticket it shows one over one, filled from 0.
EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = LayerJollySantaReward::kLayoutEntry;
    s.rootName = "JollySantaRewardRoot";
    s.textFile = LayerJollySantaEvent::kTextFile;
    s.titleText = 0;
    // These are addresses, not values read now, so the row gets the current counts whenever it
    // uses them.
    s.levelCount = &NodeJollySantaTicket::count;
    s.addTickets = &LayerJollySantaEvent::addTickets;
    s.canPlay = &LayerJollySantaEvent::hasEnoughTickets;
    s.plays = &plays;
    s.startsEmpty = true;
    return s;
}
} // namespace

LayerJollySantaReward::LayerJollySantaReward() : LayerEventTicketRow(spec()) {}

LayerJollySantaReward* LayerJollySantaReward::create()
{
    return eng::makeObject<LayerJollySantaReward>();
}
