#pragma once
// The map icon of the LayerWishWheelEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeWishWheelIcon : public NodeEventIcon
{
public:
    NodeWishWheelIcon();
    static NodeWishWheelIcon* create();
    const char* typeName() const override { return "NodeWishWheelIcon"; }
};
