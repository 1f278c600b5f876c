/*
 * Sets up the shared claim popup through initClaim and gives the coin counter as default target
 * for every entry.
 */
#include "src/core/LayerRewardClaim.h"

#include "src/core/RewardPopupSupport.h"

LayerRewardClaim* LayerRewardClaim::create()
{
    return eng::makeObject<LayerRewardClaim>();
}

bool LayerRewardClaim::init()
{
    return initClaim({2, 3182, 3187, 3189, true, 1});
}

eng::Vec2 LayerRewardClaim::defaultTarget(const Entry&)
{
    return coinCounterTarget();
}
