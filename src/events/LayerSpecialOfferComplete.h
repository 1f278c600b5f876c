#pragma once
// Purchase-complete popup of the special offer (products 50..53).

#include "engine/scene/Node.h"

class LayerSpecialOfferComplete : public eng::Node
{
public:
    /// Which pack was bought (offer 0..3); set before the popup is created.
    static int buyIndex;

    static LayerSpecialOfferComplete* create();
    const char* typeName() const override { return "LayerSpecialOfferComplete"; }
};
