#include "src/boardgames/LayerAsiaJourneyHelp.h"

LayerAsiaJourneyHelp* LayerAsiaJourneyHelp::create()
{
    return eng::makeObject<LayerAsiaJourneyHelp>();
}
