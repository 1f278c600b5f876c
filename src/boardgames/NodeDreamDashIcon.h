#pragma once
// The map icon of the DreamDashLayer event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeDreamDashIcon : public NodeEventIcon
{
public:
    NodeDreamDashIcon();
    static NodeDreamDashIcon* create();
    const char* typeName() const override { return "NodeDreamDashIcon"; }
};
