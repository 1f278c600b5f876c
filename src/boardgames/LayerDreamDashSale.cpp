#include "src/boardgames/LayerDreamDashSale.h"

LayerDreamDashSale* LayerDreamDashSale::create()
{
    return eng::makeObject<LayerDreamDashSale>();
}
