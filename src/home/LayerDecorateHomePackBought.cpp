#include "src/home/LayerDecorateHomePackBought.h"

int LayerDecorateHomePackBought::buyIndex = 0;

LayerDecorateHomePackBought* LayerDecorateHomePackBought::create()
{
    return eng::makeObject<LayerDecorateHomePackBought>();
}
