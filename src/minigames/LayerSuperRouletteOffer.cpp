#include "src/minigames/LayerSuperRouletteOffer.h"

LayerSuperRouletteOffer* LayerSuperRouletteOffer::create()
{
    return eng::makeObject<LayerSuperRouletteOffer>();
}
