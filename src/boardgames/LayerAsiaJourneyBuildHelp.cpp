/*
 * Hands the base class one page description to build the help page from; if Node::init fails,
 * build is not tried.
 */
#include "src/boardgames/LayerAsiaJourneyBuildHelp.h"

LayerAsiaJourneyBuildHelp* LayerAsiaJourneyBuildHelp::create()
{
    return eng::makeObject<LayerAsiaJourneyBuildHelp>();
}

bool LayerAsiaJourneyBuildHelp::init()
{
    return Node::init() && build({"twostoryOnto_afr_odbc", 2962, "AsiaJourneyBuildHelpRoot", 220, 108, 120, 140,
                                  {{152, 24, 3}, {153, 25, 3}, {154, 26, 3}}, true});
}
