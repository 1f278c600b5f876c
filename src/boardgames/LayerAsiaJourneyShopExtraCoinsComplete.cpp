/*
 * Builds the purchase popup from fixed settings plus the static buyIndex, which init reads as the
 * popup is set up; a later change to it does not reach this popup.
 */
#include "src/boardgames/LayerAsiaJourneyShopExtraCoinsComplete.h"

int LayerAsiaJourneyShopExtraCoinsComplete::buyIndex = 0;

LayerAsiaJourneyShopExtraCoinsComplete* LayerAsiaJourneyShopExtraCoinsComplete::create()
{
    return eng::makeObject<LayerAsiaJourneyShopExtraCoinsComplete>();
}

bool LayerAsiaJourneyShopExtraCoinsComplete::init()
{
    return Node::init() && build({2983, "AsiaJourneyShopExtraCoinsCompleteRoot", 20, 90}, buyIndex);
}
