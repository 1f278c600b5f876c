#include "src/events/NodeOpenBoxIcon.h"

#include "src/events/LayerOpenBoxEvent.h"

NodeOpenBoxIcon::NodeOpenBoxIcon() : NodeEventIcon(&LayerOpenBoxEvent::getSecondsLeft, -1) {}

NodeOpenBoxIcon* NodeOpenBoxIcon::create()
{
    return eng::makeObject<NodeOpenBoxIcon>();
}
