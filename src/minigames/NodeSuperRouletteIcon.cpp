#include "src/minigames/NodeSuperRouletteIcon.h"

#include "src/minigames/LayerSuperRoulette.h"

NodeSuperRouletteIcon::NodeSuperRouletteIcon() : NodeEventIcon(&LayerSuperRoulette::getSecondsLeft, 20) {}

NodeSuperRouletteIcon* NodeSuperRouletteIcon::create()
{
    return eng::makeObject<NodeSuperRouletteIcon>();
}
