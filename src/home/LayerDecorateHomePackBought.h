#pragma once
// Purchase-complete popup of a decorate-home pack (products 74..77).

#include "engine/scene/Node.h"

class LayerDecorateHomePackBought : public eng::Node
{
public:
    /// Which pack was bought (pack 0..3); set before the popup is created.
    static int buyIndex;

    static LayerDecorateHomePackBought* create();
    const char* typeName() const override { return "LayerDecorateHomePackBought"; }
};
