#include "src/boardgames/LayerPandaMazePumpkin.h"

LayerPandaMazePumpkin* LayerPandaMazePumpkin::create()
{
    return eng::makeObject<LayerPandaMazePumpkin>();
}
