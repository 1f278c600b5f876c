#include "src/farm/NodeFarmStarCount.h"

#include "src/home/VillaLayer.h"

NodeFarmStarCount::NodeFarmStarCount() : NodeFarmCounter(&VillaLayer::getTopStarNum, "farm_star_count_changed") {}

NodeFarmStarCount* NodeFarmStarCount::create()
{
    return eng::makeObject<NodeFarmStarCount>();
}
