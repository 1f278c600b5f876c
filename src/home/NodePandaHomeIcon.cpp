#include "src/home/NodePandaHomeIcon.h"

#include "src/home/LayerPandaHome.h"

NodePandaHomeIcon::NodePandaHomeIcon() : NodeEventIcon(&LayerPandaHome::getSecondsLeft, -1) {}

NodePandaHomeIcon* NodePandaHomeIcon::create()
{
    return eng::makeObject<NodePandaHomeIcon>();
}
