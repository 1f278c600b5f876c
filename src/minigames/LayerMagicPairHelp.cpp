/*
 * Passes this event's layout entry and root name to LayerMiniGameHelp, which does the rest.
 */
#include "src/minigames/LayerMagicPairHelp.h"

LayerMagicPairHelp::LayerMagicPairHelp() : LayerMiniGameHelp(kLayoutEntry, kRootName) {}

LayerMagicPairHelp* LayerMagicPairHelp::create()
{
    return eng::makeObject<LayerMagicPairHelp>();
}
