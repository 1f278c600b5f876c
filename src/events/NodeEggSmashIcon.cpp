#include "src/events/NodeEggSmashIcon.h"

#include "src/events/LayerEggSmash.h"

NodeEggSmashIcon::NodeEggSmashIcon()
    : NodeBadgeEventIcon(&LayerEggSmash::getSecondsLeft, kLayoutEntry, "EggSmashIconRoot")
{
}

NodeEggSmashIcon* NodeEggSmashIcon::create()
{
    return eng::makeObject<NodeEggSmashIcon>();
}

bool NodeEggSmashIcon::ticketsPay() const
{
    return LayerEggSmash::hasEnoughTickets();
}

int NodeEggSmashIcon::paidPlays() const
{
    return int(LayerEggSmash::getSmashProgress().smashes);
}

void NodeEggSmashIcon::openEvent()
{
    openOnMainScene(LayerEggSmash::kNameEntry, [] { return static_cast<eng::Node*>(LayerEggSmash::create()); });
}
