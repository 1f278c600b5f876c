#pragma once
// Purchase-complete popup of the Jolly Santa shop (product 72).

#include "engine/scene/Node.h"

class LayerJollySantaShopComplete : public eng::Node
{
public:
    static LayerJollySantaShopComplete* create();
    const char* typeName() const override { return "LayerJollySantaShopComplete"; }
};
