#include "src/events/NodeEggSmashIcon.h"

#include "src/events/LayerEggSmash.h"

NodeEggSmashIcon::NodeEggSmashIcon() : NodeEventIcon(&LayerEggSmash::getSecondsLeft, -1) {}

NodeEggSmashIcon* NodeEggSmashIcon::create()
{
    return eng::makeObject<NodeEggSmashIcon>();
}
