#include "src/passes/LayerAdventurePassBuyComplete.h"

LayerAdventurePassBuyComplete* LayerAdventurePassBuyComplete::create()
{
    return eng::makeObject<LayerAdventurePassBuyComplete>();
}
