#include "src/passes/LayerFlowerPassBuyComplete.h"

LayerFlowerPassBuyComplete* LayerFlowerPassBuyComplete::create()
{
    return eng::makeObject<LayerFlowerPassBuyComplete>();
}
