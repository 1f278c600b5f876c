#include "src/events/LayerOpenBoxSaleComplete.h"

LayerOpenBoxSaleComplete* LayerOpenBoxSaleComplete::create()
{
    return eng::makeObject<LayerOpenBoxSaleComplete>();
}
