#pragma once
// The dice journey's extra-coins shop (a stand-in until its packs are built).

#include "engine/scene/Node.h"

class LayerAsiaJourneyShopExtraCoins : public eng::Node
{
public:
    static LayerAsiaJourneyShopExtraCoins* create();
    const char* typeName() const override { return "LayerAsiaJourneyShopExtraCoins"; }
};
