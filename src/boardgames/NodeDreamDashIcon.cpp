#include "src/boardgames/NodeDreamDashIcon.h"

#include "src/boardgames/DreamDashLayer.h"

NodeDreamDashIcon::NodeDreamDashIcon() : NodeEventIcon(&DreamDashLayer::getSecondsLeft, 1) {}

NodeDreamDashIcon* NodeDreamDashIcon::create()
{
    return eng::makeObject<NodeDreamDashIcon>();
}
