#include "src/passes/LayerSnowmanRiderComplete.h"

LayerSnowmanRiderComplete* LayerSnowmanRiderComplete::create()
{
    return eng::makeObject<LayerSnowmanRiderComplete>();
}
