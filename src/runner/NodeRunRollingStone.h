#pragma once
// A stone that drops when the trigger reaches it and rolls left on the ground.

#include "src/runner/NodeRunObject.h"

class NodeRunRollingStone : public NodeRunObject
{
public:
    static NodeRunRollingStone* create();
    const char* typeName() const override { return "NodeRunRollingStone"; }
    void setNodes(eng::Node* node, LayerRunGame* layer);
    /// Drops: velocity (0, -500) at once, dynamic 0.05 s later.
    void activate() override;
    /// Rolls left for 5 s, then rests as a static body.
    void onGroundTouch() override;
};
