#pragma once
// Purchase-complete popup of the Asia journey coin shop (products 40..42).

#include "engine/scene/Node.h"

class LayerAsiaJourneyShopComplete : public eng::Node
{
public:
    /// Which pack was bought (the message code 90..92); set before the popup is created.
    static int buyIndex;

    static LayerAsiaJourneyShopComplete* create();
    const char* typeName() const override { return "LayerAsiaJourneyShopComplete"; }
};
