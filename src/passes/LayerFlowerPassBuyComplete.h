#pragma once
// Purchase-complete popup of the level pass's paid track (products 29, 87, 88).

#include "engine/scene/Node.h"

class LayerFlowerPassBuyComplete : public eng::Node
{
public:
    static LayerFlowerPassBuyComplete* create();
    const char* typeName() const override { return "LayerFlowerPassBuyComplete"; }
};
