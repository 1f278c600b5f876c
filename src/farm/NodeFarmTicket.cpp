#include "src/farm/NodeFarmTicket.h"

#include "src/farm/FarmMapLayer.h"

NodeFarmTicket* NodeFarmTicket::create()
{
    return eng::makeObject<NodeFarmTicket>();
}

bool NodeFarmTicket::countsTicketsNow() const
{
    return FarmMapLayer::checkFactoryTask();
}
