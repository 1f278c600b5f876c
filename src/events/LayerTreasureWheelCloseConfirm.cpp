#include "src/events/LayerTreasureWheelCloseConfirm.h"

#include "src/core/GameEffects.h"

#include "engine/actions/Actions.h"

LayerTreasureWheelCloseConfirm* LayerTreasureWheelCloseConfirm::create()
{
    return eng::makeObject<LayerTreasureWheelCloseConfirm>();
}

void LayerTreasureWheelCloseConfirm::hide()
{
    if (closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
