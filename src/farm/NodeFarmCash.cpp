/*
 * Gives the shared counter base the farm cash getter and its notification.
 */
#include "src/farm/NodeFarmCash.h"

#include "src/farm/FarmData.h"

NodeFarmCash::NodeFarmCash() : NodeFarmCounter(&FarmData::cash, "farm_cash_change") {}

NodeFarmCash* NodeFarmCash::create()
{
    return eng::makeObject<NodeFarmCash>();
}
