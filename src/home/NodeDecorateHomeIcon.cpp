#include "src/home/NodeDecorateHomeIcon.h"

#include "src/home/LayerDecorateHomeEvent.h"

NodeDecorateHomeIcon::NodeDecorateHomeIcon() : NodeEventIcon(&LayerDecorateHomeEvent::getSecondsLeft, -1) {}

NodeDecorateHomeIcon* NodeDecorateHomeIcon::create()
{
    return eng::makeObject<NodeDecorateHomeIcon>();
}
