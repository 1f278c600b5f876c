#pragma once
// The dice journey's super-dice shop (a stand-in until its packs are built).

#include "engine/scene/Node.h"

class LayerAsiaJourneyShopSuperDice : public eng::Node
{
public:
    static LayerAsiaJourneyShopSuperDice* create();
    const char* typeName() const override { return "LayerAsiaJourneyShopSuperDice"; }
};
