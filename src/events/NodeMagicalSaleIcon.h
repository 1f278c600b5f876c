#pragma once
// The map icon of the LayerMagicalSale event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeMagicalSaleIcon : public NodeEventIcon
{
public:
    NodeMagicalSaleIcon();
    static NodeMagicalSaleIcon* create();
    const char* typeName() const override { return "NodeMagicalSaleIcon"; }
};
