#include "src/home/LayerDecorateHomeShopComplete.h"

LayerDecorateHomeShopComplete* LayerDecorateHomeShopComplete::create()
{
    return eng::makeObject<LayerDecorateHomeShopComplete>();
}
