#include "src/events/LayerWonderDealsComplete.h"

LayerWonderDealsComplete* LayerWonderDealsComplete::create()
{
    return eng::makeObject<LayerWonderDealsComplete>();
}
