#pragma once
// A bridge of planks that fall when stepped on.

#include "src/runner/NodeRunObject.h"

class NodeRunDropBridge : public NodeRunObject
{
public:
    static NodeRunDropBridge* create();
    const char* typeName() const override { return "NodeRunDropBridge"; }
    static constexpr float kPlankStep = 48;
    void setNodes(eng::Node* node, LayerRunGame* layer, int count);
    /// Hides the plank and drops a copy of it 720 points.
    void dropPlank(eng::Node* plank);
};
