/*
 * Builds the shared mini-game help page from the monkey run's own layout.
 */
#include "src/runner/LayerMonkeyRunHelp.h"

#include "src/runner/RunNames.h"

LayerMonkeyRunHelp::LayerMonkeyRunHelp() : LayerMiniGameHelp(run_names::kHelpLayout, kRootName) {}

LayerMonkeyRunHelp* LayerMonkeyRunHelp::create()
{
    return eng::makeObject<LayerMonkeyRunHelp>();
}
