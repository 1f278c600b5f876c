/*
 * Creates the popup node and holds the pack index shared by all instances.
 */
#include "src/boardgames/LayerAsiaJourneyQuickDiceShop.h"

int LayerAsiaJourneyQuickDiceShop::buyIndex = 0;

LayerAsiaJourneyQuickDiceShop* LayerAsiaJourneyQuickDiceShop::create()
{
    return eng::makeObject<LayerAsiaJourneyQuickDiceShop>();
}
