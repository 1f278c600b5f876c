#include "src/minigames/NodeShellIcon.h"

#include "src/minigames/LayerShellEvent.h"

NodeShellIcon::NodeShellIcon() : NodeEventIcon(&LayerShellEvent::getSecondsLeft, -1) {}

NodeShellIcon* NodeShellIcon::create()
{
    return eng::makeObject<NodeShellIcon>();
}
