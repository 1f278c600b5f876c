/*
 * Gives the shared map icon its decorate-home answers: the time left, whether the tickets pay for
 * an open, how many opens they pay for, and which board a tap opens.
 */
#include "src/home/NodeDecorateHomeIcon.h"

#include "src/home/LayerDecorateHomeEvent.h"

NodeDecorateHomeIcon::NodeDecorateHomeIcon()
    : NodeBadgeEventIcon(&LayerDecorateHomeEvent::getSecondsLeft, kLayoutEntry, "DecorateHomeIconRoot")
{
}

NodeDecorateHomeIcon* NodeDecorateHomeIcon::create()
{
    return eng::makeObject<NodeDecorateHomeIcon>();
}

bool NodeDecorateHomeIcon::ticketsPay() const
{
    return LayerDecorateHomeEvent::hasEnoughTickets();
}

int NodeDecorateHomeIcon::paidPlays() const
{
    return LayerDecorateHomeEvent::getOpenCapacity().opens;
}

void NodeDecorateHomeIcon::openEvent()
{
    // The cast gives the lambda the base node type as its result.
    openOnMainScene(LayerDecorateHomeEvent::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerDecorateHomeEvent::create()); });
}
