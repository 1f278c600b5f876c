#include "src/boardgames/LayerPandaMazeGoodsComplete.h"

int LayerPandaMazeGoodsComplete::buyIndex = 0;

LayerPandaMazeGoodsComplete* LayerPandaMazeGoodsComplete::create()
{
    return eng::makeObject<LayerPandaMazeGoodsComplete>();
}
