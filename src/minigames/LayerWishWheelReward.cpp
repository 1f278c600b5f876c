#include "src/minigames/LayerWishWheelReward.h"

LayerWishWheelReward* LayerWishWheelReward::create()
{
    return eng::makeObject<LayerWishWheelReward>();
}
