#pragma once
// The map icon of the LayerTreasureWheelSale event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeTreasureWheelIcon : public NodeEventIcon
{
public:
    NodeTreasureWheelIcon();
    static NodeTreasureWheelIcon* create();
    const char* typeName() const override { return "NodeTreasureWheelIcon"; }
};
