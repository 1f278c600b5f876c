#include "src/events/LayerTreasureExpressGrab.h"

LayerTreasureExpressGrab* LayerTreasureExpressGrab::create()
{
    return eng::makeObject<LayerTreasureExpressGrab>();
}
