#pragma once
// A stone lying on the ground: deadly when run into.

#include "src/runner/NodeRunObject.h"

class NodeRunStaticStone : public NodeRunObject
{
public:
    static NodeRunStaticStone* create();
    const char* typeName() const override { return "NodeRunStaticStone"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
};
