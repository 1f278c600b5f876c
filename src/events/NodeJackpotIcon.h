#pragma once
// The map icon of the SceneJackpot event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeJackpotIcon : public NodeEventIcon
{
public:
    NodeJackpotIcon();
    static NodeJackpotIcon* create();
    const char* typeName() const override { return "NodeJackpotIcon"; }
};
