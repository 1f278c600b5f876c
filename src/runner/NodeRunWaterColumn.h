#pragma once
// A water column the monkey bounces off from above.

#include "src/runner/NodeRunObject.h"

class NodeRunWaterColumn : public NodeRunObject
{
public:
    static NodeRunWaterColumn* create();
    const char* typeName() const override { return "NodeRunWaterColumn"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
};
