/*
 * Describes this event to LayerEventTicketRow through a spec of texts and functions; the row
 * itself adds no logic.
 */
#include "src/minigames/LayerMagicPairWinRow.h"

#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/NodeMagicPairTicket.h"

namespace
{
EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = LayerMagicPairWinRow::kLayoutEntry;
    s.rootName = "MagicPairWinRowRoot";
    s.textFile = nullptr; // the language table's text 499
    s.titleText = 499;
    // These are plain function pointers to static functions, so the row needs no live entry layer
    // to bank tickets or read the plays.
    s.levelCount = &NodeMagicPairTicket::count;
    s.addTickets = &LayerMagicPairEvent::addTickets;
    s.canPlay = &LayerMagicPairEvent::canPlay;
    s.plays = &readPlayProgress<&LayerMagicPairEvent::getPlayProgress>;
    return s;
}
} // namespace

LayerMagicPairWinRow::LayerMagicPairWinRow() : LayerEventTicketRow(spec()) {}

LayerMagicPairWinRow* LayerMagicPairWinRow::create()
{
    return eng::makeObject<LayerMagicPairWinRow>();
}
