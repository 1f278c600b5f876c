#include "src/boardgames/LayerAsiaJourneyChestOpen.h"

LayerAsiaJourneyChestOpen* LayerAsiaJourneyChestOpen::create()
{
    return eng::makeObject<LayerAsiaJourneyChestOpen>();
}
