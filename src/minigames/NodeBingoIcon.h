#pragma once
// The map icon of the LayerPandaBingoEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeBingoIcon : public NodeEventIcon
{
public:
    NodeBingoIcon();
    static NodeBingoIcon* create();
    const char* typeName() const override { return "NodeBingoIcon"; }
};
