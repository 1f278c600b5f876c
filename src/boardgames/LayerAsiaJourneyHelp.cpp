/*
 * Builds the help page by handing the shared page base one set of layout values, once the node
 * itself has initialised.
 */
#include "src/boardgames/LayerAsiaJourneyHelp.h"

LayerAsiaJourneyHelp* LayerAsiaJourneyHelp::create()
{
    return eng::makeObject<LayerAsiaJourneyHelp>();
}

bool LayerAsiaJourneyHelp::init()
{
    return Node::init() && build({"twostoryOnto_afr_odbc", 2830, "AsiaJourneyHelpRoot", 220, 108, 120, 140,
                                  {{152, 2, 4}, {153, 3, 3}, {154, 4, 3}}, true});
}
