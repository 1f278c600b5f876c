#include "src/events/NodeTreasureWheelIcon.h"

#include "src/events/LayerTreasureWheelSale.h"

NodeTreasureWheelIcon::NodeTreasureWheelIcon() : NodeEventIcon(&LayerTreasureWheelSale::getSecondsLeft, 12) {}

NodeTreasureWheelIcon* NodeTreasureWheelIcon::create()
{
    return eng::makeObject<NodeTreasureWheelIcon>();
}
