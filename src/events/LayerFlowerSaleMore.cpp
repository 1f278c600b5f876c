#include "src/events/LayerFlowerSaleMore.h"

int LayerFlowerSaleMore::buyIndex = 0;

LayerFlowerSaleMore* LayerFlowerSaleMore::create()
{
    return eng::makeObject<LayerFlowerSaleMore>();
}
