#include "src/minigames/NodeMagicPairIcon.h"

#include "src/minigames/LayerMagicPairEvent.h"

NodeMagicPairIcon::NodeMagicPairIcon() : NodeEventIcon(&LayerMagicPairEvent::getSecondsLeft, -1) {}

NodeMagicPairIcon* NodeMagicPairIcon::create()
{
    return eng::makeObject<NodeMagicPairIcon>();
}
