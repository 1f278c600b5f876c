#pragma once
// A dinosaur patrolling its stretch once the trigger wakes it; its skeleton is mirrored, so its
// node faces away from the way it walks.

#include "src/runner/NodeRunWalker.h"

class NodeRunDino : public NodeRunWalker
{
public:
    static constexpr float kWalkSpeed = 100;
    NodeRunDino() : NodeRunWalker(kWalkSpeed, -1) {}
    static NodeRunDino* create();
    const char* typeName() const override { return "NodeRunDino"; }
    void setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left);
};
