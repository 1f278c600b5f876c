/*
 * Sets up the shared ticket pack shop with the monkey run's layout and root name.
 */
#include "src/runner/LayerMonkeyRunShop.h"

#include "src/runner/RunNames.h"

LayerMonkeyRunShop::LayerMonkeyRunShop()
    : MiniGamePackShop(1, run_names::name(run_names::kShopLayout), kRootName, 349, true)
{
}

LayerMonkeyRunShop* LayerMonkeyRunShop::create()
{
    return eng::makeObject<LayerMonkeyRunShop>();
}
