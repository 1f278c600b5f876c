#include "src/events/NodeTreasureExpressIcon.h"

#include "src/events/LayerTreasureExpressSale.h"

NodeTreasureExpressIcon::NodeTreasureExpressIcon() : NodeEventIcon(&LayerTreasureExpressSale::getSecondsLeft, -1) {}

NodeTreasureExpressIcon* NodeTreasureExpressIcon::create()
{
    return eng::makeObject<NodeTreasureExpressIcon>();
}
