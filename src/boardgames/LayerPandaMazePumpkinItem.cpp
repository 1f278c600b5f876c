#include "src/boardgames/LayerPandaMazePumpkinItem.h"

LayerPandaMazePumpkinItem* LayerPandaMazePumpkinItem::create()
{
    return eng::makeObject<LayerPandaMazePumpkinItem>();
}
