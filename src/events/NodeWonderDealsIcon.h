#pragma once
// The map icon of the LayerWonderDeals event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeWonderDealsIcon : public NodeEventIcon
{
public:
    NodeWonderDealsIcon();
    static NodeWonderDealsIcon* create();
    const char* typeName() const override { return "NodeWonderDealsIcon"; }
};
