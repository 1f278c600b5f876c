#include "src/minigames/NodeWishWheelIcon.h"

#include "src/minigames/LayerWishWheelEvent.h"

NodeWishWheelIcon::NodeWishWheelIcon() : NodeEventIcon(&LayerWishWheelEvent::getSecondsLeft, -1) {}

NodeWishWheelIcon* NodeWishWheelIcon::create()
{
    return eng::makeObject<NodeWishWheelIcon>();
}
