#pragma once
// The map icon of the LayerSnowmanRiderEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeSnowmanRiderIcon : public NodeEventIcon
{
public:
    NodeSnowmanRiderIcon();
    static NodeSnowmanRiderIcon* create();
    const char* typeName() const override { return "NodeSnowmanRiderIcon"; }
};
