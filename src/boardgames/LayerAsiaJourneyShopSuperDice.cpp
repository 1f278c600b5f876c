/*
 * Once Node::init succeeds, it hands this mode's fixed settings to the build step shared through
 * AsiaJourneyShop.
 */
#include "src/boardgames/LayerAsiaJourneyShopSuperDice.h"

LayerAsiaJourneyShopSuperDice* LayerAsiaJourneyShopSuperDice::create()
{
    return eng::makeObject<LayerAsiaJourneyShopSuperDice>();
}

bool LayerAsiaJourneyShopSuperDice::init()
{
    return Node::init() && build({2875, "AsiaJourneyShopSuperDiceRoot", 7, 92});
}
