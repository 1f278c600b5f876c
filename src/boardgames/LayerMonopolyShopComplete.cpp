/*
 * Creates the popup and defines its pack index, which starts at 0.
 */
#include "src/boardgames/LayerMonopolyShopComplete.h"

int LayerMonopolyShopComplete::buyIndex = 0;

LayerMonopolyShopComplete* LayerMonopolyShopComplete::create()
{
    return eng::makeObject<LayerMonopolyShopComplete>();
}
