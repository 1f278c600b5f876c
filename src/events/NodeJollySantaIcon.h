#pragma once
// The map icon of the LayerJollySantaEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeJollySantaIcon : public NodeEventIcon
{
public:
    NodeJollySantaIcon();
    static NodeJollySantaIcon* create();
    const char* typeName() const override { return "NodeJollySantaIcon"; }
};
