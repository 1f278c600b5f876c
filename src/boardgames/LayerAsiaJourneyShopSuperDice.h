#pragma once
// The dice journey's shop of the super-dice mode (bigger die faces): three packs (codes 93 to 95).

#include "src/boardgames/AsiaJourneyShop.h"

class LayerAsiaJourneyShopSuperDice : public AsiaJourneyShop
{
public:
    static LayerAsiaJourneyShopSuperDice* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyShopSuperDice"; }
};
