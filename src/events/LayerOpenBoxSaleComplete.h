#pragma once
// Purchase-complete popup of the open-box sale (product 82).

#include "engine/scene/Node.h"

class LayerOpenBoxSaleComplete : public eng::Node
{
public:
    static LayerOpenBoxSaleComplete* create();
    const char* typeName() const override { return "LayerOpenBoxSaleComplete"; }
};
