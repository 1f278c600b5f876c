#include "src/minigames/LayerPandaBingoShopComplete.h"

int LayerPandaBingoShopComplete::buyIndex = 0;

LayerPandaBingoShopComplete* LayerPandaBingoShopComplete::create()
{
    return eng::makeObject<LayerPandaBingoShopComplete>();
}
