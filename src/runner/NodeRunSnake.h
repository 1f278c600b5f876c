#pragma once
// A snake patrolling its stretch once the trigger wakes it; its node faces away from the way it walks.

#include "src/runner/NodeRunWalker.h"

class NodeRunSnake : public NodeRunWalker
{
public:
    static constexpr float kWalkSpeed = 100;
    NodeRunSnake() : NodeRunWalker(kWalkSpeed, -1) {}
    static NodeRunSnake* create();
    const char* typeName() const override { return "NodeRunSnake"; }
    void setNodes(eng::Node* node, LayerRunGame* layer, int len, bool left);
};
