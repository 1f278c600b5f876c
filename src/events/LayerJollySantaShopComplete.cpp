#include "src/events/LayerJollySantaShopComplete.h"

LayerJollySantaShopComplete* LayerJollySantaShopComplete::create()
{
    return eng::makeObject<LayerJollySantaShopComplete>();
}
