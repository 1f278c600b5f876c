#pragma once
// The water strip along a level's gaps: the monkey drowns in it; the shield does not help.

#include "src/runner/NodeRunObject.h"

class NodeRunWater : public NodeRunObject
{
public:
    static NodeRunWater* create();
    const char* typeName() const override { return "NodeRunWater"; }
    static constexpr float kTile = 161;
    void setNodes(eng::Node* node, LayerRunGame* layer, int n);
};
