#pragma once
// Purchase popup of the dice journey's super-dice shop (codes 93 to 95): it shows the pack the purchase
// poll has paid with its mode's 1,800 s; its OK opens the dice bonus.

#include "src/boardgames/AsiaJourneyPackComplete.h"

class LayerAsiaJourneyShopSuperDiceComplete : public AsiaJourneyPackComplete
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyShopSuperDiceComplete";

    /// The product code bought (93 to 95); set by the purchase poll before the popup is made.
    static int buyIndex;

    static LayerAsiaJourneyShopSuperDiceComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyShopSuperDiceComplete"; }
};
