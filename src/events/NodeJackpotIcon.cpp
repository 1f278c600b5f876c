#include "src/events/NodeJackpotIcon.h"

#include "src/events/SceneJackpot.h"

NodeJackpotIcon::NodeJackpotIcon() : NodeEventIcon(&SceneJackpot::getSecondsLeft, -1) {}

NodeJackpotIcon* NodeJackpotIcon::create()
{
    return eng::makeObject<NodeJackpotIcon>();
}
