#pragma once
// Purchase-complete popup of the jigsaw shop (products 37..39).

#include "engine/scene/Node.h"

class LayerJigsawShopComplete : public eng::Node
{
public:
    /// Which pack was bought (the message code 87..89); set before the popup is created.
    static int buyIndex;

    static LayerJigsawShopComplete* create();
    const char* typeName() const override { return "LayerJigsawShopComplete"; }
};
