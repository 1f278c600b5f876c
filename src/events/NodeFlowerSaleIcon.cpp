#include "src/events/NodeFlowerSaleIcon.h"

#include "src/events/LayerFlowerSale.h"

NodeFlowerSaleIcon::NodeFlowerSaleIcon() : NodeEventIcon(&LayerFlowerSale::getSecondsLeft, 14) {}

NodeFlowerSaleIcon* NodeFlowerSaleIcon::create()
{
    return eng::makeObject<NodeFlowerSaleIcon>();
}
