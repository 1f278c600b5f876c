/*
 * Creates the popup node and keeps the bought pack's index, 0 until set.
 */
#include "src/boardgames/LayerAsiaJourneyShopComplete.h"

int LayerAsiaJourneyShopComplete::buyIndex = 0;

LayerAsiaJourneyShopComplete* LayerAsiaJourneyShopComplete::create()
{
    return eng::makeObject<LayerAsiaJourneyShopComplete>();
}
