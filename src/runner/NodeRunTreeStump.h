#pragma once
// A tree stump: stood on from above, deadly when run into.

#include "src/runner/NodeRunObject.h"

class NodeRunTreeStump : public NodeRunObject
{
public:
    static NodeRunTreeStump* create();
    const char* typeName() const override { return "NodeRunTreeStump"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
};
