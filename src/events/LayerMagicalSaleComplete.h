#pragma once
// Purchase-complete popup of the magical sale (product 30).

#include "engine/scene/Node.h"

class LayerMagicalSaleComplete : public eng::Node
{
public:
    static LayerMagicalSaleComplete* create();
    const char* typeName() const override { return "LayerMagicalSaleComplete"; }
};
