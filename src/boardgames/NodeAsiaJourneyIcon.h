#pragma once
// The map icon of the LayerAsiaJourneyEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeAsiaJourneyIcon : public NodeEventIcon
{
public:
    NodeAsiaJourneyIcon();
    static NodeAsiaJourneyIcon* create();
    const char* typeName() const override { return "NodeAsiaJourneyIcon"; }
};
