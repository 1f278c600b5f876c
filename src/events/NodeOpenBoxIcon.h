#pragma once
// The map icon of the LayerOpenBoxEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeOpenBoxIcon : public NodeEventIcon
{
public:
    NodeOpenBoxIcon();
    static NodeOpenBoxIcon* create();
    const char* typeName() const override { return "NodeOpenBoxIcon"; }
};
