#include "src/events/LayerMagicalSaleComplete.h"

LayerMagicalSaleComplete* LayerMagicalSaleComplete::create()
{
    return eng::makeObject<LayerMagicalSaleComplete>();
}
