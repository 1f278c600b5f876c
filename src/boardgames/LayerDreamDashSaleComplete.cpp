#include "src/boardgames/LayerDreamDashSaleComplete.h"

LayerDreamDashSaleComplete* LayerDreamDashSaleComplete::create()
{
    return eng::makeObject<LayerDreamDashSaleComplete>();
}
