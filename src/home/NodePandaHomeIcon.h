#pragma once
// The map icon of the LayerPandaHome event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodePandaHomeIcon : public NodeEventIcon
{
public:
    NodePandaHomeIcon();
    static NodePandaHomeIcon* create();
    const char* typeName() const override { return "NodePandaHomeIcon"; }
};
