#include "src/minigames/NodeJigsawIcon.h"

#include "src/minigames/LayerJigsawEvent.h"

NodeJigsawIcon::NodeJigsawIcon() : NodeEventIcon(&LayerJigsawEvent::getSecondsLeft, 15) {}

NodeJigsawIcon* NodeJigsawIcon::create()
{
    return eng::makeObject<NodeJigsawIcon>();
}
