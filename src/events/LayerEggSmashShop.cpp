#include "src/events/LayerEggSmashShop.h"

LayerEggSmashShop* LayerEggSmashShop::create()
{
    return eng::makeObject<LayerEggSmashShop>();
}
