#include "src/events/NodeJollySantaIcon.h"

#include "src/events/LayerJollySantaEvent.h"

NodeJollySantaIcon::NodeJollySantaIcon() : NodeEventIcon(&LayerJollySantaEvent::getSecondsLeft, -1) {}

NodeJollySantaIcon* NodeJollySantaIcon::create()
{
    return eng::makeObject<NodeJollySantaIcon>();
}
