/*
 * Sets up the shared claim popup through initClaim and resolves each entry's default target.
 */
#include "src/core/LayerRewardClaim3.h"

#include "src/core/RewardPopupSupport.h"

LayerRewardClaim3* LayerRewardClaim3::create()
{
    return eng::makeObject<LayerRewardClaim3>();
}

bool LayerRewardClaim3::init()
{
    return initClaim({3, 3193, 1743, 1745, true, 1});
}

eng::Vec2 LayerRewardClaim3::defaultTarget(const Entry& entry)
{
    // One coordinate at -1000 is enough: (-1000, 50) also goes to the coin counter.
    if (entry.target.x == -1000 || entry.target.y == -1000)
        return coinCounterTarget();
    return entry.target;
}
