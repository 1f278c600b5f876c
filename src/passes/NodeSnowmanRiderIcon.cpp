#include "src/passes/NodeSnowmanRiderIcon.h"

#include "src/passes/LayerSnowmanRiderEvent.h"

NodeSnowmanRiderIcon::NodeSnowmanRiderIcon() : NodeEventIcon(&LayerSnowmanRiderEvent::getSecondsLeft, -1) {}

NodeSnowmanRiderIcon* NodeSnowmanRiderIcon::create()
{
    return eng::makeObject<NodeSnowmanRiderIcon>();
}
