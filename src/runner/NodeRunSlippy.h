#pragma once
// A slippery peel: the world slows down while the monkey is on it.

#include "src/runner/NodeRunObject.h"

class NodeRunSlippy : public NodeRunObject
{
public:
    static NodeRunSlippy* create();
    const char* typeName() const override { return "NodeRunSlippy"; }
    void setNodes(eng::Node* node, LayerRunGame* layer, int a);
};
