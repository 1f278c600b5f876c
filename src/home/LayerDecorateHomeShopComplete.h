#pragma once
// Purchase-complete popup of the decorate-home shop (product 73).

#include "engine/scene/Node.h"

class LayerDecorateHomeShopComplete : public eng::Node
{
public:
    static LayerDecorateHomeShopComplete* create();
    const char* typeName() const override { return "LayerDecorateHomeShopComplete"; }
};
