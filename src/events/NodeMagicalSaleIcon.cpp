#include "src/events/NodeMagicalSaleIcon.h"

#include "src/events/LayerMagicalSale.h"

NodeMagicalSaleIcon::NodeMagicalSaleIcon() : NodeEventIcon(&LayerMagicalSale::getSecondsLeft, 13) {}

NodeMagicalSaleIcon* NodeMagicalSaleIcon::create()
{
    return eng::makeObject<NodeMagicalSaleIcon>();
}
