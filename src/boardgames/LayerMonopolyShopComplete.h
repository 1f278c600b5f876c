#pragma once
// Purchase-complete popup of the monopoly shop (products 89..91).

#include "engine/scene/Node.h"

class LayerMonopolyShopComplete : public eng::Node
{
public:
    /// Which pack was bought (pack 0..2); set before the popup is created.
    static int buyIndex;

    static LayerMonopolyShopComplete* create();
    const char* typeName() const override { return "LayerMonopolyShopComplete"; }
};
