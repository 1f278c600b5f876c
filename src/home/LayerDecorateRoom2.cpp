/*
 * Creates the second room's view; LayerDecorateRoom supplies its behaviour.
 */
#include "src/home/LayerDecorateRoom2.h"

LayerDecorateRoom2* LayerDecorateRoom2::create()
{
    return eng::makeObject<LayerDecorateRoom2>();
}
