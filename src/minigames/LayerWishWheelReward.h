#pragma once
// Purchase-complete popup of the wish wheel (product 31).

#include "engine/scene/Node.h"

class LayerWishWheelReward : public eng::Node
{
public:
    static LayerWishWheelReward* create();
    const char* typeName() const override { return "LayerWishWheelReward"; }
};
