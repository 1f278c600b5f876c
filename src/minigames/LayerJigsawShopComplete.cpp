#include "src/minigames/LayerJigsawShopComplete.h"

int LayerJigsawShopComplete::buyIndex = 0;

LayerJigsawShopComplete* LayerJigsawShopComplete::create()
{
    return eng::makeObject<LayerJigsawShopComplete>();
}
