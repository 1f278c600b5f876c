#pragma once
// Purchase-complete popup of the wonder deals (product 46).

#include "engine/scene/Node.h"

class LayerWonderDealsComplete : public eng::Node
{
public:
    static LayerWonderDealsComplete* create();
    const char* typeName() const override { return "LayerWonderDealsComplete"; }
};
