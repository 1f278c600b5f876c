#pragma once
// The map icon of the LayerDecorateHomeEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeDecorateHomeIcon : public NodeEventIcon
{
public:
    NodeDecorateHomeIcon();
    static NodeDecorateHomeIcon* create();
    const char* typeName() const override { return "NodeDecorateHomeIcon"; }
};
