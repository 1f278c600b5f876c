/*
 * Builds the purchase popup from fixed settings plus the static buyIndex, which init reads as the
 * popup is set up; a later change to it does not reach this popup.
 */
#include "src/boardgames/LayerAsiaJourneyShopSuperDiceComplete.h"

int LayerAsiaJourneyShopSuperDiceComplete::buyIndex = 0;

LayerAsiaJourneyShopSuperDiceComplete* LayerAsiaJourneyShopSuperDiceComplete::create()
{
    return eng::makeObject<LayerAsiaJourneyShopSuperDiceComplete>();
}

bool LayerAsiaJourneyShopSuperDiceComplete::init()
{
    return Node::init() && build({2993, "AsiaJourneyShopSuperDiceCompleteRoot", 21, 93}, buyIndex);
}
