#pragma once
// Purchase-complete popup of the panda home shop (product 61).

#include "engine/scene/Node.h"

class LayerPandaHomeShopComplete : public eng::Node
{
public:
    static LayerPandaHomeShopComplete* create();
    const char* typeName() const override { return "LayerPandaHomeShopComplete"; }
};
