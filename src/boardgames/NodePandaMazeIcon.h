#pragma once
// The map icon of the PandaMazeLayer event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodePandaMazeIcon : public NodeEventIcon
{
public:
    NodePandaMazeIcon();
    static NodePandaMazeIcon* create();
    const char* typeName() const override { return "NodePandaMazeIcon"; }
};
