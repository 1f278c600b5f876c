#include "src/boardgames/LayerAsiaJourneyBuildHelp.h"

LayerAsiaJourneyBuildHelp* LayerAsiaJourneyBuildHelp::create()
{
    return eng::makeObject<LayerAsiaJourneyBuildHelp>();
}
