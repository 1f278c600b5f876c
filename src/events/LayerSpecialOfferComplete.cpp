#include "src/events/LayerSpecialOfferComplete.h"

int LayerSpecialOfferComplete::buyIndex = 0;

LayerSpecialOfferComplete* LayerSpecialOfferComplete::create()
{
    return eng::makeObject<LayerSpecialOfferComplete>();
}
