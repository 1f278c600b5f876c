#pragma once
// The map icon of the LayerSuperRoulette event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeSuperRouletteIcon : public NodeEventIcon
{
public:
    NodeSuperRouletteIcon();
    static NodeSuperRouletteIcon* create();
    const char* typeName() const override { return "NodeSuperRouletteIcon"; }
};
