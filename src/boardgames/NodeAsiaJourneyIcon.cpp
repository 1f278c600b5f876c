#include "src/boardgames/NodeAsiaJourneyIcon.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"

NodeAsiaJourneyIcon::NodeAsiaJourneyIcon() : NodeEventIcon(&LayerAsiaJourneyEvent::getSecondsLeft, 16) {}

NodeAsiaJourneyIcon* NodeAsiaJourneyIcon::create()
{
    return eng::makeObject<NodeAsiaJourneyIcon>();
}
