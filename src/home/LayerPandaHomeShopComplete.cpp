#include "src/home/LayerPandaHomeShopComplete.h"

LayerPandaHomeShopComplete* LayerPandaHomeShopComplete::create()
{
    return eng::makeObject<LayerPandaHomeShopComplete>();
}
