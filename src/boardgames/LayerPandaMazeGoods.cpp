#include "src/boardgames/LayerPandaMazeGoods.h"

LayerPandaMazeGoods* LayerPandaMazeGoods::create()
{
    return eng::makeObject<LayerPandaMazeGoods>();
}
