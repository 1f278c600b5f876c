/*
 * Feeds the shared badge icon from the snowman rider event's static functions, so the icon keeps
 * no ticket or time state of its own.
 */
#include "src/passes/NodeSnowmanRiderIcon.h"

#include "src/passes/LayerSnowmanRiderEvent.h"

NodeSnowmanRiderIcon::NodeSnowmanRiderIcon()
    : NodeBadgeEventIcon(&LayerSnowmanRiderEvent::getSecondsLeft, kLayoutEntry, "SnowmanRiderIconRoot")
{
}

NodeSnowmanRiderIcon* NodeSnowmanRiderIcon::create()
{
    return eng::makeObject<NodeSnowmanRiderIcon>();
}

bool NodeSnowmanRiderIcon::ticketsPay() const
{
    return LayerSnowmanRiderEvent::hasEnoughTickets();
}

int NodeSnowmanRiderIcon::paidPlays() const
{
    return int(LayerSnowmanRiderEvent::getAffordableRides().rides);
}

void NodeSnowmanRiderIcon::openEvent()
{
    // The cast gives the lambda the base pointer as its return type.
    openOnMainScene(LayerSnowmanRiderEvent::kNameEntry,
                    [] { return static_cast<eng::Node*>(LayerSnowmanRiderEvent::create()); });
}
