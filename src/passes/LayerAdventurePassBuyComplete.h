#pragma once
// Purchase-complete popup of the adventure pass (products 85, 86).

#include "engine/scene/Node.h"

class LayerAdventurePassBuyComplete : public eng::Node
{
public:
    static LayerAdventurePassBuyComplete* create();
    const char* typeName() const override { return "LayerAdventurePassBuyComplete"; }
};
