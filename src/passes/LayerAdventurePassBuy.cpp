#include "src/passes/LayerAdventurePassBuy.h"

#include "src/core/GameEffects.h"

#include "engine/actions/Actions.h"

LayerAdventurePassBuy* LayerAdventurePassBuy::create()
{
    return eng::makeObject<LayerAdventurePassBuy>();
}

void LayerAdventurePassBuy::closeTransactional()
{
    if (closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
