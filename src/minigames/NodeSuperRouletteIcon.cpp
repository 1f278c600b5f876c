/*
 * Configures the shared wheel icon with the super roulette's countdown, ticket getter, spin cost
 * and start popup 20.
 */
#include "src/minigames/NodeSuperRouletteIcon.h"

#include "src/minigames/LayerSuperRoulette.h"

NodeSuperRouletteIcon::NodeSuperRouletteIcon()
    : NodeWheelIcon(&LayerSuperRoulette::getSecondsLeft, &LayerSuperRoulette::ticket, LayerSuperRoulette::kSpinCost, 20)
{
}

NodeSuperRouletteIcon* NodeSuperRouletteIcon::create()
{
    return eng::makeObject<NodeSuperRouletteIcon>();
}
