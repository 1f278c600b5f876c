#pragma once
// Purchase-complete popup of the bingo shop (products 78..80).

#include "engine/scene/Node.h"

class LayerPandaBingoShopComplete : public eng::Node
{
public:
    /// Which pack was bought (pack 0..2); set before the popup is created.
    static int buyIndex;

    static LayerPandaBingoShopComplete* create();
    const char* typeName() const override { return "LayerPandaBingoShopComplete"; }
};
