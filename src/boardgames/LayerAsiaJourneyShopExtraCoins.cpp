#include "src/boardgames/LayerAsiaJourneyShopExtraCoins.h"

LayerAsiaJourneyShopExtraCoins* LayerAsiaJourneyShopExtraCoins::create()
{
    return eng::makeObject<LayerAsiaJourneyShopExtraCoins>();
}
