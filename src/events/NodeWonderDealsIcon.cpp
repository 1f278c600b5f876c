#include "src/events/NodeWonderDealsIcon.h"

#include "src/events/LayerWonderDeals.h"

NodeWonderDealsIcon::NodeWonderDealsIcon() : NodeEventIcon(&LayerWonderDeals::getSecondsLeft, 17) {}

NodeWonderDealsIcon* NodeWonderDealsIcon::create()
{
    return eng::makeObject<NodeWonderDealsIcon>();
}
