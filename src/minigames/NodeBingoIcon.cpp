#include "src/minigames/NodeBingoIcon.h"

#include "src/minigames/LayerPandaBingoEvent.h"

NodeBingoIcon::NodeBingoIcon() : NodeEventIcon(&LayerPandaBingoEvent::getSecondsLeft, -1) {}

NodeBingoIcon* NodeBingoIcon::create()
{
    return eng::makeObject<NodeBingoIcon>();
}
