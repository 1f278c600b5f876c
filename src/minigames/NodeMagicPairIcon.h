#pragma once
// The map icon of the LayerMagicPairEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeMagicPairIcon : public NodeEventIcon
{
public:
    NodeMagicPairIcon();
    static NodeMagicPairIcon* create();
    const char* typeName() const override { return "NodeMagicPairIcon"; }
};
