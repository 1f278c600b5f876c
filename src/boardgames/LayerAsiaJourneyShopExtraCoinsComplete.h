#pragma once
// Purchase popup of the dice journey's extra-coins shop (codes 90 to 92): it shows the pack the purchase
// poll has paid with its mode's 1,800 s; its OK opens the dice bonus.

#include "src/boardgames/AsiaJourneyPackComplete.h"

class LayerAsiaJourneyShopExtraCoinsComplete : public AsiaJourneyPackComplete
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyShopExtraCoinsComplete";

    /// The product code bought (90 to 92); set by the purchase poll before the popup is made.
    static int buyIndex;

    static LayerAsiaJourneyShopExtraCoinsComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyShopExtraCoinsComplete"; }
};
