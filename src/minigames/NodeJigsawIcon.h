#pragma once
// The map icon of the LayerJigsawEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeJigsawIcon : public NodeEventIcon
{
public:
    NodeJigsawIcon();
    static NodeJigsawIcon* create();
    const char* typeName() const override { return "NodeJigsawIcon"; }
};
