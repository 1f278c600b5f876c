/*
 * Fills in a spec that points the shared ticket row at the egg smash's ticket count, balance and
 * progress functions; the base class is constructed from it and this class adds no behaviour of
 * its own.
 */
#include "src/events/LayerEggSmashWin.h"

#include "src/events/LayerEggSmash.h"
#include "src/events/NodeEggSmashTicket.h"

namespace
{
// Adapts the progress struct to the spec's callback, which takes three float outputs.
void plays(float& runs, float& progress, float& nextCost)
{
    const LayerEggSmash::SmashProgress p = LayerEggSmash::getSmashProgress();
    runs = p.smashes;
    progress = p.leftOver;
    nextCost = p.nextCost;
}

EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = LayerEggSmashWin::kLayoutEntry;
    s.rootName = "EggSmashWinRoot";
    s.textFile = nullptr; // the language table's text 684
    s.titleText = 684;
    s.levelCount = &NodeEggSmashTicket::count;
    s.addTickets = &LayerEggSmash::addTickets;
    s.canPlay = &LayerEggSmash::hasEnoughTickets;
    s.plays = &plays;
    s.groupEntry = 114;
    s.titleEntry = 115;
    s.progressEntry = 117;
    s.barEntry = 119;
    s.badgeEntry = 121;
    s.markerHolderEntry = 123;
    s.markerEntry = 124;
    return s;
}
} // namespace

LayerEggSmashWin::LayerEggSmashWin() : LayerEventTicketRow(spec()) {}

LayerEggSmashWin* LayerEggSmashWin::create()
{
    return eng::makeObject<LayerEggSmashWin>();
}
