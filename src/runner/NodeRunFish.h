#pragma once
// A fish that leaps out of the water when the trigger reaches it.

#include "src/runner/NodeRunObject.h"

class NodeRunFish : public NodeRunObject
{
public:
    static NodeRunFish* create();
    const char* typeName() const override { return "NodeRunFish"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Leaps out of its place and comes down 100 points lower.
    void activate() override;
};
