#pragma once
// Purchase-complete popup of the Asia journey quick dice (products 43..45).

#include "engine/scene/Node.h"

class LayerAsiaJourneyQuickDiceShop : public eng::Node
{
public:
    /// Which pack was bought (the message code 93..95); set before the popup is created.
    static int buyIndex;

    static LayerAsiaJourneyQuickDiceShop* create();
    const char* typeName() const override { return "LayerAsiaJourneyQuickDiceShop"; }
};
