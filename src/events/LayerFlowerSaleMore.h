#pragma once
// Purchase-complete popup of a flower sale pack (products 34..36).

#include "engine/scene/Node.h"

class LayerFlowerSaleMore : public eng::Node
{
public:
    /// Which pack was bought (pack 0..2); set before the popup is created.
    static int buyIndex;

    static LayerFlowerSaleMore* create();
    const char* typeName() const override { return "LayerFlowerSaleMore"; }
};
