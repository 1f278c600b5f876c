#include "src/boardgames/NodeMonopolyIcon.h"

#include "src/boardgames/LayerMonopolyEvent.h"

NodeMonopolyIcon::NodeMonopolyIcon() : NodeEventIcon(&LayerMonopolyEvent::getSecondsLeft, -1) {}

NodeMonopolyIcon* NodeMonopolyIcon::create()
{
    return eng::makeObject<NodeMonopolyIcon>();
}
