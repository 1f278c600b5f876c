/*
 * Configures MiniGamePackShop for this event, looking its layout up in the string table.
 */
#include "src/minigames/LayerMagicPairShop.h"

#include "src/core/StringTable.h"

LayerMagicPairShop::LayerMagicPairShop() : MiniGamePackShop(0, getTableString(kLayoutEntry), kRootName, 499, false) {}

LayerMagicPairShop* LayerMagicPairShop::create()
{
    return eng::makeObject<LayerMagicPairShop>();
}
