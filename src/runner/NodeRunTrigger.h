#pragma once
// The trigger ahead of the monkey: enemies and stones that scroll into it wake up.

#include "src/runner/NodeRunObject.h"

class NodeRunTrigger : public NodeRunObject
{
public:
    static NodeRunTrigger* create();
    const char* typeName() const override { return "NodeRunTrigger"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
};
