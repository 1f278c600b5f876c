#pragma once
// The map icon of the LayerEggSmash event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeEggSmashIcon : public NodeEventIcon
{
public:
    NodeEggSmashIcon();
    static NodeEggSmashIcon* create();
    const char* typeName() const override { return "NodeEggSmashIcon"; }
};
