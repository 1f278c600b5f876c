#include "src/boardgames/LayerAsiaJourneyShopSuperDice.h"

LayerAsiaJourneyShopSuperDice* LayerAsiaJourneyShopSuperDice::create()
{
    return eng::makeObject<LayerAsiaJourneyShopSuperDice>();
}
