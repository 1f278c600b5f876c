#include "src/minigames/NodeCarRaceIcon.h"

#include "src/minigames/LayerCarRaceEvent.h"

NodeCarRaceIcon::NodeCarRaceIcon() : NodeEventIcon(&LayerCarRaceEvent::getSecondsLeft, 18) {}

NodeCarRaceIcon* NodeCarRaceIcon::create()
{
    return eng::makeObject<NodeCarRaceIcon>();
}
