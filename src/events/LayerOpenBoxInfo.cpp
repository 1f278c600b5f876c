/*
 * Configures the shared ticket row for the open-box event: the constructor hands the base class a
 * filled spec whose function pointers lead to the event's ticket functions.
 */
#include "src/events/LayerOpenBoxInfo.h"

#include "src/events/LayerOpenBoxEvent.h"
#include "src/events/NodeOpenBoxTicket.h"

namespace
{
// Unpacks the result struct into the three separate floats that the spec's callback takes.
void plays(float& boxes, float& leftOver, float& nextCost)
{
    const LayerOpenBoxEvent::OpenableBoxes p = LayerOpenBoxEvent::getOpenableBoxes();
    boxes = p.boxes;
    leftOver = p.leftOver;
    nextCost = p.nextCost;
}

// A free function, because it runs before the base class is constructed.
EventTicketRowSpec spec()
{
    EventTicketRowSpec s;
    s.layoutEntry = LayerOpenBoxInfo::kLayoutEntry;
    s.rootName = "OpenBoxInfoRoot";
    s.textFile = LayerOpenBoxEvent::kTextFile;
    s.titleText = 0;
    s.levelCount = &NodeOpenBoxTicket::count;
    s.addTickets = &LayerOpenBoxEvent::addTickets;
    s.canPlay = &LayerOpenBoxEvent::hasEnoughTickets;
    s.plays = &plays;
    return s;
}
} // namespace

LayerOpenBoxInfo::LayerOpenBoxInfo() : LayerEventTicketRow(spec()) {}

LayerOpenBoxInfo* LayerOpenBoxInfo::create()
{
    return eng::makeObject<LayerOpenBoxInfo>();
}
