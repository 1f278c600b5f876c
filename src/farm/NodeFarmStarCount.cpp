/*
 * Gives the shared counter base the star balance getter and its notification.
 */
#include "src/farm/NodeFarmStarCount.h"

#include "src/core/StarBalance.h"

NodeFarmStarCount::NodeFarmStarCount() : NodeFarmCounter(&StarBalance::getTopStarNum, "farm_star_count_changed") {}

NodeFarmStarCount* NodeFarmStarCount::create()
{
    return eng::makeObject<NodeFarmStarCount>();
}
