#pragma once
// The map icon of the LayerTreasureExpressSale event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeTreasureExpressIcon : public NodeEventIcon
{
public:
    NodeTreasureExpressIcon();
    static NodeTreasureExpressIcon* create();
    const char* typeName() const override { return "NodeTreasureExpressIcon"; }
};
