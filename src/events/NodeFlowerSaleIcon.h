#pragma once
// The map icon of the LayerFlowerSale event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeFlowerSaleIcon : public NodeEventIcon
{
public:
    NodeFlowerSaleIcon();
    static NodeFlowerSaleIcon* create();
    const char* typeName() const override { return "NodeFlowerSaleIcon"; }
};
