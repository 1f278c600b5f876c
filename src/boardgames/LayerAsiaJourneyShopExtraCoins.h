#pragma once
// The dice journey's shop of the extra-coins mode (coins on plain cells): three packs (codes 90 to 92).

#include "src/boardgames/AsiaJourneyShop.h"

class LayerAsiaJourneyShopExtraCoins : public AsiaJourneyShop
{
public:
    static LayerAsiaJourneyShopExtraCoins* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyShopExtraCoins"; }
};
