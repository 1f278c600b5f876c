#pragma once
// The map icon of the LayerCarRaceEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeCarRaceIcon : public NodeEventIcon
{
public:
    NodeCarRaceIcon();
    static NodeCarRaceIcon* create();
    const char* typeName() const override { return "NodeCarRaceIcon"; }
};
