#include "src/boardgames/LayerPandaMazePumpkinStashComplete.h"

LayerPandaMazePumpkinStashComplete* LayerPandaMazePumpkinStashComplete::create()
{
    return eng::makeObject<LayerPandaMazePumpkinStashComplete>();
}
