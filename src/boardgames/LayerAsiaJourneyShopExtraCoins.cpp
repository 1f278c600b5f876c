/*
 * Once Node::init succeeds, it hands this shop's fixed settings to the build step shared through
 * AsiaJourneyShop.
 */
#include "src/boardgames/LayerAsiaJourneyShopExtraCoins.h"

LayerAsiaJourneyShopExtraCoins* LayerAsiaJourneyShopExtraCoins::create()
{
    return eng::makeObject<LayerAsiaJourneyShopExtraCoins>();
}

bool LayerAsiaJourneyShopExtraCoins::init()
{
    return Node::init() && build({2860, "AsiaJourneyShopExtraCoinsRoot", 5, 89});
}
